#pragma once
#include <QList>
#include <QString>
#include <QStringList>

namespace rh::configurable {

// One attribute row of a stored model (FOLRELAT_CAMPOS).
struct ModelField {
    QString column;   // CA_CAM
    QString caption;  // CA_DES, trimmed
    QString type;     // CA_TIP
    int width = 0;    // CA_TAM
    int decimals = 0; // CA_DEC
    QString align;    // CA_ALI
};

// A model of the configurable employee listing: FOLRELAT_ADICIONAIS with
// its attribute rows and expression lines.
struct ReportModel {
    int number = 0;             // AD_NUM
    QString name;               // AD_NOM ("Cabeçalho")
    int outputKind = 1;         // AD_L_R: 1 listing and summary, 2 listing, 3 summary
    int lineSkip = 1;           // AD_SAL ("Salto de Linhas")
    int summaryKind = 1;        // AD_RES: 1 cost centre, 2 job title
    int order = 1;              // AD_ORD: 1 … 6
    bool consolidate = false;   // AD_CON "S"
    QList<ModelField> fields;
    QStringList shown;          // CR_TX1, single quotes as typed
    QStringList hidden;         // CR_TX2
    // Set when a stored number is outside its column's range: the message
    // that stops a run of the model (naming the model and the field); the
    // value itself is replaced by its default.
    QString rangeFault;
};

// A model's number and name for the list `m1`.
struct ModelEntry {
    int number = 0;
    QString name;
    // "007 - NAME"
    QString item() const;
};

}  // namespace rh::configurable
