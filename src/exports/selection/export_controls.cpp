/*
 * Connects the shared selection widgets of the export forms. A folder-only file-system model fills
 * the tree, the eight range fields get widths and tags by kind, and the order and condition
 * buttons empty the fields and enable only those the order uses. filter() reads the widgets into
 * an ExportFilter, normalized as leaving the fields would make it, and checkRanges() uses it to
 * refuse reversed ranges. The tree and the path field stay in step: a folder chosen in the tree
 * writes the path, and a typed path is looked up and selected in the tree, or refused with a
 * warning.
 */
#include "exports/selection/export_controls.h"

#include "core/prompter.h"
#include "exports/selection/export_messages.h"
#include "ui/text_edit.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTreeView>

namespace rh {

ExportControls::ExportControls(const Widgets& w, bool conditionClearsFields, Prompter& prompter, QObject* parent)
    : QObject(parent), w_(w), prompter_(prompter), model_(new QFileSystemModel(this))
{
    // Folders of every drive, without the files.
    model_->setIconProvider(&icons_);
    // Lists only folders and drives, leaves out "." and "..", and never lists files.
    model_->setFilter(QDir::AllDirs | QDir::Drives | QDir::NoDotAndDotDot);
    // An empty root path makes the model start from the drives or the file-system root.
    model_->setRootPath(QString());
    w_.diretor->setModel(model_);
    // Only column 0, the name, is shown.
    for (int c = 1; c < model_->columnCount(); ++c)
        w_.diretor->hideColumn(c);
    w_.diretor->header()->hide();
    connect(w_.diretor->selectionModel(), &QItemSelectionModel::currentChanged, this, &ExportControls::showFolder);
    connect(w_.caminho, &QLineEdit::editingFinished, this, &ExportControls::caminhoExit);

    // Widths and padding of the fields: registrations 6 digits with zeros
    // on the left, cost centres 7 with zeros on the right, names 40.
    const int widths[8] = {6, 6, 7, 6, 7, 6, 40, 40};
    for (int i = 0; i < 8; ++i) {
        // The widths and tags are the same ones ExportFilter::normalized() uses, so a value typed
        // here and the filter read back are normalized alike. Fields 3 and 5 (indexes 2 and 4) are
        // cost centres with tag -1, fields 7 and 8 are names with tag 1, and the rest are
        // registrations with tag 0.
        TTextEdit* f = w_.f[size_t(i)];
        if (i == 6 || i == 7) {
            f->setTag(1);
            f->QLineEdit::setMaxLength(40);
        } else {
            f->setTag(i == 2 || i == 4 ? -1 : 0);
            f->setMaxLength(widths[i]);
            f->QLineEdit::setMaxLength(widths[i]);
        }
    }
    for (QRadioButton* o : {w_.o1, w_.o2, w_.o3, w_.o4})
        connect(o, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                orderChanged();
        });
    // Without these connections a new condition keeps the ranges already typed.
    if (conditionClearsFields)
        for (QRadioButton* c : {w_.c1, w_.c2, w_.c3, w_.c4})
            connect(c, &QRadioButton::toggled, this, [this](bool on) {
                if (on)
                    orderChanged();
            });
    w_.o3->setChecked(true);
    w_.c4->setChecked(true);
    orderChanged();
}

ExportControls::~ExportControls()
{
    // The model is deleted here, while icons_ still exists; left to the QObject parent, it would
    // be deleted only after the members, with its icon provider already destroyed.
    delete model_;
}

ExportOrder ExportControls::order() const
{
    // When no button is checked, the order falls through to Registro.
    if (w_.o1->isChecked())
        return ExportOrder::CCustoRegistro;
    if (w_.o4->isChecked())
        return ExportOrder::Nome;
    if (w_.o2->isChecked())
        return ExportOrder::CCustoNome;
    return ExportOrder::Registro;
}

void ExportControls::orderChanged()
{
    const ExportOrder o = order();
    for (int i = 0; i < 8; ++i) {
        TTextEdit* f = w_.f[size_t(i)];
        f->clear();
        f->setEnabled(ExportFilter::fieldEnabled(o, i + 1));
    }
}

ExportFilter ExportControls::filter() const
{
    ExportFilter f;
    f.order = order();
    f.condition = w_.c1->isChecked()   ? ExportCondition::Ativo
                  : w_.c2->isChecked() ? ExportCondition::Afastado
                  : w_.c3->isChecked() ? ExportCondition::Desligado
                                       : ExportCondition::Todos;
    QString* values[8] = {&f.f1, &f.f2, &f.f3, &f.f4, &f.f5, &f.f6, &f.f7, &f.f8};
    for (int i = 0; i < 8; ++i)
        *values[i] = w_.f[size_t(i)]->text();
    // Normalizing pads a value that was typed but whose field was not yet left, and empties the
    // fields the order does not use.
    return f.normalized();
}

bool ExportControls::checkRanges(Prompter& prompter)
{
    const auto reversed = filter().reversed();
    if (!reversed)
        return true;
    prompter.warning(reversedRangeMessage(reversed->kind));
    // Field numbers start at 1, while the widget array starts at 0.
    w_.f[size_t(reversed->field - 1)]->setFocus();
    return false;
}

QString ExportControls::folder() const
{
    const QModelIndex i = w_.diretor->currentIndex();
    return i.isValid() ? model_->filePath(i) : QString();
}

bool ExportControls::setFolder(const QString& path)
{
    // A missing path, or one that is not a folder, leaves the tree untouched.
    if (path.isEmpty() || !QFileInfo(path).isDir())
        return false;
    // The absolute, cleaned path lets relative paths and trailing separators match the model's
    // index; the index is invalid when the model cannot reach the folder.
    const QModelIndex i = model_->index(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    if (!i.isValid())
        return false;
    // Every ancestor is expanded so the selected item can be seen.
    for (QModelIndex up = i.parent(); up.isValid(); up = up.parent())
        w_.diretor->expand(up);
    w_.diretor->setCurrentIndex(i);
    w_.diretor->scrollTo(i);
    w_.diretor->expand(i);
    // Rewrites the path in native form even when the current index did not change, in which case
    // currentChanged does not call showFolder().
    showFolder();
    return true;
}

void ExportControls::showFolder()
{
    w_.caminho->setText(QDir::toNativeSeparators(folder()));
}

void ExportControls::caminhoExit()
{
    // Cleaned paths are compared, so "C:\Dados\" and "C:/Dados" count as the folder already chosen
    // and the tree is not selected again.
    const QString typed = QDir::fromNativeSeparators(w_.caminho->text().trimmed());
    if (QDir::cleanPath(typed) == QDir::cleanPath(folder()))
        return;
    if (setFolder(typed))
        return;
    // The path field gets back the folder of the tree, selected so the clerk can type it again.
    prompter_.warning(folderNotFoundMessage());
    showFolder();
    w_.caminho->selectAll();
    w_.caminho->setFocus();
}

}  // namespace rh
