#pragma once
#include "cli/cli_context.h"

namespace rh::cli {

// Runs one command with its own arguments; returns the exit status.
int runCommand(const QString& command, const QStringList& args, const Options& opt);

int cmdInitDemo(const QStringList& args);
int cmdCheckSchema(const QStringList& args, const Options& opt);
int cmdReportAgendamento(const QStringList& args, const Options& opt);
int cmdReportCandidatos(const QStringList& args, const Options& opt);
int cmdReportEncaminhamento(const QStringList& args, const Options& opt);
int cmdReportFicha(const QStringList& args, const Options& opt);
int cmdReportProvisao(const QStringList& args, const Options& opt);
int cmdReportFuncionarios(const QStringList& args, const Options& opt);
int cmdReportAdmDem(const QStringList& args, const Options& opt);
int cmdReportFreoco(const QStringList& args, const Options& opt);
int cmdReportVencimentos(const QStringList& args, const Options& opt);

}  // namespace rh::cli
