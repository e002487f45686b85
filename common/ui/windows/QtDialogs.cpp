/*
 * Carries out the Dialogs port with Qt's message, input and file boxes. Each box lives on the
 * stack and runs through exec(), so a call returns only once the box is closed. Window and title
 * are settled anew per call by parent() and titleOr(). Questions come back as a bool, while text
 * and file choices come back as an optional that is empty when the person cancels.
 */
#include "common/ui/windows/QtDialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QInputDialog>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>

namespace {

// Qt's own file dialog tells the kind and the date of an entry in the
// system's language and date form, which on a till set up without a locale
// is English: both columns are given here the way a Turkish desktop shows them.
class TurkishFileColumns : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override
    {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        // Columns 2 and 3 of QFileSystemModel are the type and the modification date. Other
        // columns and roles, icons among them, go through unchanged.
        if (role != Qt::DisplayRole || !files || (index.column() != 2 && index.column() != 3))
            return QIdentityProxyModel::data(index, role);
        // fileInfo() takes an index of the file system model, not one of this proxy, so the index
        // is mapped first.
        const QFileInfo info = files->fileInfo(mapToSource(index));
        if (index.column() == 3)
            return QLocale(QLocale::Turkish, QLocale::Turkey)
                .toString(info.lastModified(), QStringLiteral("dd.MM.yyyy HH:mm"));
        // A root is a directory too, so it must be tested before isDir().
        if (info.isRoot())
            return QStringLiteral("Sürücü");
        if (info.isDir())
            return QStringLiteral("Klasör");
        const QString suffix = info.suffix();
        // "rapor.pdf" shows as "PDF dosyası", a name without a suffix as "Dosya".
        return suffix.isEmpty()
                   ? QStringLiteral("Dosya")
                   : QLocale(QLocale::Turkish, QLocale::Turkey).toUpper(suffix) + QStringLiteral(" dosyası");
    }
};

QString titleOr(const QString& caption)
{
    return caption.isEmpty() ? QGuiApplication::applicationDisplayName() : caption;
}

QMessageBox::Icon boxIcon(Dialogs::Icon icon)
{
    switch (icon) {
    case Dialogs::Icon::None:
        return QMessageBox::NoIcon;
    case Dialogs::Icon::Information:
        return QMessageBox::Information;
    case Dialogs::Icon::Warning:
        return QMessageBox::Warning;
    case Dialogs::Icon::Question:
        return QMessageBox::Question;
    case Dialogs::Icon::Error:
        return QMessageBox::Critical;
    }
    // Reached only by a value outside the cases above. Leaving out a default lets the compiler
    // warn when an icon is added.
    return QMessageBox::NoIcon;
}

} // namespace

QWidget* QtDialogs::parent() const
{
    // The QPointer turns null when the window is deleted, so the box then falls back to the active
    // window. With no active window the box has no parent.
    return m_parent ? m_parent.data() : QApplication::activeWindow();
}

void QtDialogs::message(const QString& text, const QString& caption)
{
    QMessageBox box(QMessageBox::NoIcon, titleOr(caption), text, QMessageBox::Ok, parent());
    box.exec();
}

void QtDialogs::error(const QString& text)
{
    QMessageBox box(QMessageBox::Critical, titleOr({}), text, QMessageBox::Ok, parent());
    box.exec();
}

bool QtDialogs::confirm(const QString& text, const QString& caption, Icon icon)
{
    QMessageBox box(boxIcon(icon), titleOr(caption), text, QMessageBox::Yes | QMessageBox::No, parent());
    box.setDefaultButton(QMessageBox::Yes);
    // Closing the box without a choice counts as No, while Enter on opening answers Yes.
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

bool QtDialogs::confirmDelete(const QString& text, const QString& caption, Icon icon)
{
    QMessageBox box(boxIcon(icon), titleOr(caption), text, QMessageBox::Yes | QMessageBox::No, parent());
    // The difference from confirm(): Enter on opening answers No, so deleting takes a deliberate
    // choice.
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

std::optional<QString> QtDialogs::input(const QString& caption, const QString& prompt, const QString& initial,
                                        Echo echo)
{
    QInputDialog dialog(parent());
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setWindowTitle(titleOr(caption));
    dialog.setLabelText(prompt);
    dialog.setTextValue(initial);
    dialog.setTextEchoMode(echo == Echo::Password ? QLineEdit::Password : QLineEdit::Normal);
    // nullopt means cancelled; an accepted empty text comes back as an empty string, and callers
    // can tell the two apart.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

std::optional<QString> QtDialogs::openFile(const QString& title, const QString& folder, const QString& filter)
{
    // Qt's own dialog on every platform: its texts come from the Turkish translations.
    QFileDialog dialog(parent(), title, folder, filter);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // The dialog owns the proxy as its parent. A native dialog would ignore it, so the option
    // above must be set before this call.
    dialog.setProxyModel(new TurkishFileColumns(&dialog));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}
