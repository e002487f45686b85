#pragma once

#include <QString>
#include <optional>

// Every message box, question, input box and file dialog goes through this
// port, so that logic objects never reach for a widget and tests can script
// the answers.
class Dialogs {
public:
    enum class Icon { None, Information, Warning, Question, Error };
    enum class Echo { Normal, Password };

    virtual ~Dialogs() = default;
    virtual void message(const QString& text, const QString& caption = {}) = 0; // information box, OK
    virtual void error(const QString& text) = 0;                                // standard error box
    virtual bool confirm(const QString& text, const QString& caption,
                         Icon icon = Icon::Question) = 0; // Yes/No
    // A question whose Yes deletes or cancels something. The box opens on "Hayır" and a lone Enter
    // never says Yes; a port without such a form asks it as a plain question.
    virtual bool confirmDelete(const QString& text, const QString& caption, Icon icon = Icon::Warning)
    {
        return confirm(text, caption, icon);
    }
    // nullopt: cancelled
    virtual std::optional<QString> input(const QString& caption, const QString& prompt,
                                         const QString& initial = {}, Echo echo = Echo::Normal) = 0;
    virtual std::optional<QString> openFile(const QString& title, const QString& folder,
                                            const QString& filter) = 0;
};
