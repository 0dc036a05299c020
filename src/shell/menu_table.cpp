/*
 * Holds the main menu as one ordered table of MenuEntry values, plus the rule that decides whether
 * a rights string enables an entry. Four small builders fill the struct in its declared field
 * order. They decode captions and window titles as UTF-8, and names, parents and shortcuts as
 * Latin-1. The table is built once on first use, and TMenuPrinc walks it both to build the menu
 * bar and to enable entries by right.
 */
#include "shell/menu_table.h"

#include "core/session.h"

namespace rh {

namespace {

// Headings carry a help context but no parent, right or shortcut.
MenuEntry heading(const char* caption, const char* name, int help)
{
    return {MenuEntry::Heading, {}, QString::fromUtf8(caption), QString::fromLatin1(name), 0, {}, help, {}};
}

MenuEntry submenu(const char* parent, const char* caption, const char* name)
{
    return {MenuEntry::Submenu, QString::fromLatin1(parent), QString::fromUtf8(caption), QString::fromLatin1(name), 0, {}, 0, {}};
}

// Right 0 means setMenuEnabled never touches the item; title and shortcut default to empty, and an
// empty shortcut sets none.
MenuEntry item(const char* parent, const char* caption, const char* name, int right, const char* title = "",
               const char* shortcut = "")
{
    return {MenuEntry::Item, QString::fromLatin1(parent), QString::fromUtf8(caption), QString::fromLatin1(name),
            right, QString::fromLatin1(shortcut), 0, QString::fromUtf8(title)};
}

// Separators get the caption "-" and are placed only by their parent.
MenuEntry separator(const char* parent, const char* name)
{
    return {MenuEntry::Separator, QString::fromLatin1(parent), QStringLiteral("-"), QString::fromLatin1(name), 0, {}, 0, {}};
}

// Order matters: every heading or submenu comes before the entries that name it as parent, because
// buildMenu looks parents up as it goes. The names here are the keys setHandler, menuAction and
// setMenuEnabled work with.
QList<MenuEntry> build()
{
    return {
        heading("&Cadastro", "menu100", 800),
        item("menu100", "Indicadores de Candidatos", "menu101", 1, "Cadastro de Indicadores de Candidato"),
        item("menu100", "Candidatos", "menu102", 2, "Cadastro de Candidatos"),
        item("menu100", "Funcionários (Perfil)", "menu103", kAnyProfileRight, "Cadastro de Funcionário (Perfil)"),
        item("menu100", "Parâmetros Gerais", "menu104", 6, "Cadastro de Parâmetros Gerais"),
        separator("menu100", "N5"),
        item("menu100", "Troca de Senha", "rocadeSenha1", 0),
        item("menu100", "Efetuar LogOff", "EfetuarLogOff1", 0),
        item("menu100", "Fim", "Fim1", 0, "", "F10"),

        heading("&Digitação", "menu200", 900),
        item("menu200", "Agendamento para Teste/Entrevista", "menu201", 21, "Agendamento para Teste/Entrevista"),
        item("menu200", "Exportação de Funcionarios (Excel)", "ExportaodeFuncionariosExcel1", 0,
             "Exportação de Funcionários (Excel)"),
        item("menu200", "Exportação (PeopleNet)", "E1", 0, "Exportação de Arquivos (PeopleNet)"),
        separator("menu200", "N6"),
        submenu("menu200", "Cursos Realizados", "CursosRealizados1"),
        item("CursosRealizados1", "Cursos Realizados (layout 1)", "CursosRealizadoslayout11", 0,
             "Cadastro de Cursos Realizados"),
        item("CursosRealizados1", "Cursos Realizados (layout 2)", "CursosRealizadoslayout21", 0,
             "Cadastro de Cursos Realizados"),

        heading("Consulta", "menu400", 1100),
        item("menu400", "Indicadores de Candidatos", "menu401", 61, "Consulta de Indicadores de Candidato"),
        item("menu400", "Candidatos", "menu402", 62, "Consulta de Candidatos"),
        separator("menu400", "N1"),
        item("menu400", "Funcionários", "menu403", 63, "Consulta de Funcionários"),
        item("menu400", "Histórico de Funcionário", "menu404", 64, "Histórico do Funcionário"),

        heading("&Relatório", "menu500", 1200),
        submenu("menu500", "Candidatos", "relat501"),
        item("relat501", "Candidatos", "menu501", 101, "Relatório de Candidatos"),
        item("relat501", "Ficha de Candidato", "menu502", 102, "Ficha de Candidatos"),
        item("relat501", "Agendamento para Teste/Entrevista", "AgendamentodeTesteEntrevista1", 0,
             "Agendamento para Teste/Entrevista"),
        submenu("menu500", "Funcionários", "Funcionrios1"),
        item("Funcionrios1", "Cadastro Geral", "menu503", 103, "Emissão do Cadastro de Funcionários"),
        item("Funcionrios1", "Admitidos e Demitidos", "menu504", 104, "Emissão dos Admitidos e Demitidos"),
        item("Funcionrios1", "Vencimentos", "menu505", 105, "Emissão de Controle de Vencimentos"),
        separator("Funcionrios1", "N3"),
        item("Funcionrios1", "Provisão de Férias e 13º Salário", "menu506", 106,
             "Relatório de Provisão de Férias e 13º Salário"),
        item("Funcionrios1", "Frequência por Ocorrência", "menu507", 107, "Relatório da Frequência por Ocorrência"),
        separator("Funcionrios1", "N4"),
        item("Funcionrios1", "Encaminhamento de Funcionários", "menu508", 108, "Encaminhamento de Funcionários"),
        separator("Funcionrios1", "N7"),
        item("Funcionrios1", "Histórico de Funcionários (Perfil)", "HistricodeFuncionriosPerfil1", 0,
             "Emissão dos Históricos de Funcionário (Perfil)"),
        item("Funcionrios1", "Medidas de Uniformes", "MedidasdeUniformes1", 0, "Medidas de Uniformes"),

        heading("&Anual", "menu600", 1300),
        item("menu600", "Esvaziar Arquivos Movimento", "menu601", 141),
        item("menu600", "Copa do Mundo", "CopadoMundo1", 0),

        heading("&Help", "Help1", 0),
        item("Help1", "Conteúdo", "Contedo1", 0),
        item("Help1", "Como Usar o Help", "ComoUsaroHelp1", 0),
        item("Help1", "Verificação de Tabelas e Índices", "VerificaodeTabelasendices1", 0,
             "Verificação de Tabelas e Índices"),
        item("Help1", "Atualização de Versão", "AtualizaodeVerso1", 0),
        separator("Help1", "N2"),
        item("Help1", "Sobre...", "Sobre1", 0, "Sobre o Sistema"),
    };
}

}  // namespace

const QList<MenuEntry>& menuEntries()
{
    // A function-local static is built on the first call, and C++ guarantees that this
    // initialisation runs only once, even across threads.
    static const QList<MenuEntry> entries = build();
    return entries;
}

// kAnyProfileRight is tested before the right <= 0 case because it is negative. For example,
// kAnyProfileRight is granted when position 3, 4 or 5 is granted; 0 is always granted; and 6 is
// granted only as direitoConcedido reports position 6.
bool menuRightGranted(const QString& direitos, int right)
{
    if (right == kAnyProfileRight)
        return direitoConcedido(direitos, 3) || direitoConcedido(direitos, 4) || direitoConcedido(direitos, 5);
    if (right <= 0)
        return true;
    return direitoConcedido(direitos, right);
}

}  // namespace rh
