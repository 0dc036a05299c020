#pragma once
#include <QString>
#include <QStringList>

namespace rh::history {

// The texts the viewer and the history document derive from the codes of
// the history sources. A code outside its list gives an empty text.

// "ENCERRADO" for an accident number other than 0, else "ABERTO".
QString situacaoAcidente(qint64 number);
// The viewer's "Providência:" by I_PUN: 0 "Advertência Verbal", 1
// "Advertência por Escrito", 2 "Suspensão"; empty otherwise.
QString providencia(int measure);
// The document's "PROVIDÊNCIA": "Advertência Verbal", "Advertência por
// escrito", "Suspensão por N dia(s)", "Nenhuma" for 0 to 3.
QString providenciaImpressa(int measure, const QString& days);
// "Largando", "Retorno", "Socorro", "Revisão" for B_TIP 0 to 3.
QString tipoSolicitacao(int kind);
// "Procedente", "Improcedente", "Sem Ocorrência" for B_EVE "P", "I", "S".
QString eventoSolicitacao(const QString& outcome);
// The viewer's drawn "SERVIÇO": "DOBRA", "FOLGA", "ESPECIAL" for D_SER 0 to 2.
QString servicoGrade(int service);
// The document's "SERVIÇO": "Dobra", "Folga" for 0 and 1; blank otherwise.
QString servicoImpresso(int service);
// The accident kind of A_TIPO "A" … "K".
QString tipoAcidente(const QString& kind);
// Victims: blank for "S", "Sim" for "V", "Fatal" for "F".
QString vitimas(const QString& mark);
// "Materiais", "Pessoais", "Materiais e Pessoais" or blank.
QString danos(const QString& material, const QString& personal);
// "A" … "D" for M_CON 1 to 4; blank otherwise.
QString nota(int grade);
// "EM ABERTO" for P_SITU "A", else "ENCERRADO".
QString situacaoProcesso(const QString& situation);
// Characters 1 to 50 (half 0) or 51 to 100 (half 1) of a text.
QString metade(const QString& text, int half);
// Trimmed texts joined by single blanks, blank texts left out.
QString juntos(const QStringList& parts);

}  // namespace rh::history
