#pragma once
#include "core/fixed_text.h"

namespace rh {

inline constexpr const char* kMaker = "Talmero Software";
inline constexpr const char* kVersionText = "1.08.000 (23/02/2022)";
inline constexpr const char* kSplashVersion = "Versão 1.09.000";
inline constexpr char kIncluir = 'I';
inline constexpr char kAlterar = 'A';
inline constexpr char kExcluir = 'E';

// The session fields shared by every form. Start-up and login fill them;
// other forms only read them, except `operacao`, which a form sets before
// opening a sub-form or lookup.
struct Session {
    FixedText<11> data_gravacao{"dd/mm/yyyy"};
    FixedText<1> operacao;
    FixedText<3> empresa{"   "};
    FixedText<40> nome_empresa;
    FixedText<10> senha_usuario;
    FixedText<160> direitos;
    FixedText<10> usuario;
    FixedBytes<30> codigo_normal;
    FixedBytes<30> codigo_condensado;
    // The program-folder default is kept whole (a cut path is a wrong
    // folder); values read from P_LOC are cut to 30 where they are read.
    QString pasta_relatorios;
    FixedText<1> acesso_candidato;
    FixedText<30> impressora{"PRN"};

    // Position n (from 1) grants access when its character is above "0".
    bool temDireito(int posicao) const;
};

bool direitoConcedido(const QString& direitos, int posicao);

}  // namespace rh
