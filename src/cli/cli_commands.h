#pragma once
// rh-cli's commands live in the command table (cli/command_table.h); each
// file cli_*.cpp declares and registers one (cli/command.h). The commands
// below still read their own arguments; cli_own_parsers.cpp registers them.
#include "cli/command_table.h"

namespace rh::cli {

int cmdReportProvisao(const QStringList& args, const Options& opt);
int cmdReportCandidatos(const QStringList& args, const Options& opt);
int cmdReportEncaminhamento(const QStringList& args, const Options& opt);
int cmdReportFicha(const QStringList& args, const Options& opt);
int cmdReportAdmDem(const QStringList& args, const Options& opt);
int cmdReportFreoco(const QStringList& args, const Options& opt);
int cmdReportVencimentos(const QStringList& args, const Options& opt);

int cmdReportMedidas(const QStringList& args, const Options& opt);
int cmdReportHistorico(const QStringList& args, const Options& opt);

}  // namespace rh::cli
