#pragma once
#include "exports/selection/export_filter.h"
#include "ui/name_only_icon_provider.h"

#include <QObject>
#include <array>

class QLineEdit;
class QRadioButton;
class QTreeView;
class QFileSystemModel;

namespace rh {

class Prompter;
class TTextEdit;

// The selection controls the two export forms share: "Ordem" (o1 … o4),
// the range fields f1 … f8 (only those of the chosen order enabled, the
// others emptied and greyed), "Condição" (c1 … c4) and the folder tree
// `diretor` that receives the files, with the path field `caminho` below it
// that shows the folder chosen and takes a folder typed.
class ExportControls : public QObject {
    Q_OBJECT
public:
    struct Widgets {
        QRadioButton *o1, *o2, *o3, *o4;
        std::array<TTextEdit*, 8> f;
        QRadioButton *c1, *c2, *c3, *c4;
        QTreeView* diretor;
        QLineEdit* caminho;
    };
    // `conditionClearsFields`: choosing a condition also empties the fields
    // (the spreadsheet form) or leaves them (the PeopleNet form).
    ExportControls(const Widgets& w, bool conditionClearsFields, Prompter& prompter, QObject* parent);
    ~ExportControls() override;

    ExportFilter filter() const;
    // False, with the message ("Registro final menor que o inicial" …) and
    // the focus on the final field, when a range of the order is reversed.
    bool checkRanges(Prompter& prompter);
    ExportOrder order() const;
    // The folder chosen in the tree; empty when none is.
    QString folder() const;
    // Chooses `path` in the tree, opened down to it, expanded and selected;
    // false when there is no such folder.
    bool setFolder(const QString& path);

    // Empties the eight fields and enables those of the chosen order.
    void orderChanged();

private:
    // The path field was left or Enter pressed in it: a folder typed is
    // chosen in the tree; one that does not exist is refused.
    void caminhoExit();
    void showFolder();

    Widgets w_;
    Prompter& prompter_;
    // Icons by name only: listing a folder never opens its files (see
    // NameOnlyIconProvider); it outlives the model, deleted first.
    NameOnlyIconProvider icons_;
    QFileSystemModel* model_;
};

}  // namespace rh
