/*
 * Builds the serial-link corner of the sales screen and ties its buttons to SerialDevices. Clicks
 * go down as calls on the devices object, while port state, status text and traffic come back
 * through its signals and those of its two links, so lamps and terminals follow changes made
 * elsewhere too. The scale settings panel adds a small editing state: m_editing is set by
 * startEditing(), blocks moving between rows, and is cleared by a successful saveRow(). The
 * devices object is held by reference and must outlive this widget.
 */
#include "DevicePanels.h"

#include "PortSettingsDialog.h"
#include "common/ui/windows/Buttons.h"
#include "store/devices/SerialDevices.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Bytes as a terminal shows them: control characters by their code.
QString terminalText(const QByteArray& bytes)
{
    QString text;
    for (const char c : bytes) {
        // Plain char may be signed, which would make 0xE9 negative; through uchar it prints as
        // <e9>. A CR shows as <0d>, and only LF starts a new line.
        const auto u = uchar(c);
        if (c == '\n')
            text += QLatin1Char('\n');
        else if (u < 0x20 || u >= 0x7f)
            text += QStringLiteral("<%1>").arg(u, 2, 16, QLatin1Char('0'));
        else
            text += QLatin1Char(c);
    }
    return text;
}

// Made without a parent: the grid of the panel it is added to takes it over.
QPlainTextEdit* terminal(const QString& name, const QString& caption)
{
    auto* view = new QPlainTextEdit;
    view->setObjectName(name);
    view->setAccessibleName(caption);
    view->setReadOnly(true);
    // The view never takes the keyboard, so a click on it does not draw scanner input away from
    // the barcode box.
    view->setFocusPolicy(Qt::NoFocus);
    // Beyond 200 lines the oldest are dropped, which bounds memory on a link that sends all day.
    view->setMaximumBlockCount(200);
    view->hide();
    return view;
}

// Has no parent until the constructor's layout adopts it. The explicit hide() keeps it closed when
// the surrounding widget is shown.
QFrame* panel(const QString& name)
{
    auto* frame = new QFrame;
    frame->setObjectName(name);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->hide();
    return frame;
}

} // namespace

DevicePanels::DevicePanels(SerialDevices& devices, std::function<void()> focusBarcode, QWidget* parent)
    : QWidget(parent), m_devices(devices), m_focusBarcode(std::move(focusBarcode))
{
    // Called through the member at click time, so a function assigned after construction replaces
    // the dialog. A cancelled dialog gives nullopt, which chooseSettings() takes as no change.
    askPortSettings = [this](const QString& title,
                             const PortSettings& current) -> std::optional<PortSettings> {
        PortSettingsDialog dialog(title, current, this);
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        return dialog.settings();
    };

    // Starts with the present status, since statusChanged only tells of later ones.
    Lbl_PortDurum = new QLabel(m_devices.status(), this);
    Lbl_PortDurum->setObjectName(QStringLiteral("Lbl_PortDurum"));
    connect(&m_devices, &SerialDevices::statusChanged, Lbl_PortDurum, &QLabel::setText);

    // The three panels must exist before the layout below adds them and before a click can show or
    // hide them.
    buildScalePanel();
    buildSettingsPanel();
    buildRegisterPanel();

    Btn_TeraziPort =
        button(QStringLiteral("Btn_TeraziPort"), QStringLiteral("Terazi Port"), this, false, [this] {
            // The two scale panels take turns: each is shown only after the other is hidden. The
            // register panel is independent of them.
            Pnl_TeraziAyar->hide();
            Pnl_TeraziPort->show();
        });
    Btn_YazarkasaPort = button(QStringLiteral("Btn_YazarkasaPort"), QStringLiteral("Yazarkasa Port"), this,
                               false, [this] { Pnl_Yazarkasa->show(); });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Btn_TeraziPort);
    buttons->addWidget(Btn_YazarkasaPort);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Lbl_PortDurum);
    layout->addLayout(buttons);
    layout->addWidget(Pnl_TeraziPort);
    layout->addWidget(Pnl_TeraziAyar);
    layout->addWidget(Pnl_Yazarkasa);
}

// Makes a button that runs its action and then, with refocus set, returns the keyboard to the
// barcode box. Buttons that leave the user with something to fill in pass false. An empty
// focusBarcode is allowed and skipped.
QPushButton* DevicePanels::button(const QString& name, const QString& caption, QWidget* owner, bool refocus,
                                  std::function<void()> action)
{
    QPushButton* b = namedButton(caption, name, owner, ButtonKeys::Scanner);
    // The action is moved into the slot, so it lives as long as the connection. Focus goes back
    // after it, so whatever the action does to the focus does not win.
    connect(b, &QPushButton::clicked, this, [this, refocus, action = std::move(action)] {
        action();
        if (refocus && m_focusBarcode)
            m_focusBarcode();
    });
    return b;
}

// Needs Pnl_TeraziAyar to exist already, as it becomes the parent. Fields are read-only until
// startEditing() unlocks them.
QLineEdit* DevicePanels::field(const QString& name)
{
    auto* edit = new QLineEdit(Pnl_TeraziAyar);
    edit->setObjectName(name);
    edit->setReadOnly(true);
    return edit;
}

// Says the state in words as well as colour. It shows whether the port is open, so a scale that is
// open but silent still has a green lamp.
void DevicePanels::showLamp(QLabel* lamp, bool open)
{
    lamp->setText(open ? QStringLiteral("Açık") : QStringLiteral("Kapalı"));
    lamp->setStyleSheet(open ? QStringLiteral("background: #2e9e44; color: white; padding: 2px")
                             : QStringLiteral("background: #b3261e; color: white; padding: 2px"));
}

void DevicePanels::buildScalePanel()
{
    Pnl_TeraziPort = panel(QStringLiteral("Pnl_TeraziPort"));
    Lmp_Terazi = new QLabel(Pnl_TeraziPort);
    Lmp_Terazi->setObjectName(QStringLiteral("Lmp_Terazi"));
    // The port may already be open when the panel is built, and openChanged reports changes only.
    showLamp(Lmp_Terazi, m_devices.scalePort().isOpen());
    connect(&m_devices.scalePort(), &SerialLink::openChanged, this,
            [this](bool open) { showLamp(Lmp_Terazi, open); });
    Trm_Terazi = terminal(QStringLiteral("Trm_Terazi"), QStringLiteral("Terazi ekranı"));
    connect(&m_devices.scalePort(), &SerialLink::received, this, [this](const QByteArray& bytes) {
        // Bytes that arrive while the terminal is hidden are not added later; text already in it
        // stays.
        if (Trm_Terazi->isVisible()) {
            // insertPlainText() writes at the cursor, so the cursor is moved to the end first.
            // Inserting, unlike appending, starts no new line, which keeps a frame split over two
            // reads together.
            Trm_Terazi->moveCursor(QTextCursor::End);
            Trm_Terazi->insertPlainText(terminalText(bytes));
        }
    });

    QWidget* p = Pnl_TeraziPort;
    SerialDevices& d = m_devices;
    // The order of this list is the order on the grid, left to right and then down.
    const QList<QPushButton*> buttons = {
        button(QStringLiteral("Btn_TeraziBaglan"), QStringLiteral("Teraziye Bağlan"), p, true,
               [this] {
                   // A failed connection leaves the panel open for another try.
                   if (m_devices.connectLink())
                       Pnl_TeraziPort->hide();
               }),
        button(QStringLiteral("Btn_TeraziBaglantiKes"), QStringLiteral("Teraziyle Bağlantıyı kes"), p, true,
               [&d] { d.disconnectLink(); }),
        button(QStringLiteral("Btn_TeraziPortAc"), QStringLiteral("Terazi Port Aç"), p, true,
               [&d] { d.openScalePort(); }),
        button(QStringLiteral("Btn_TeraziPortKapat"), QStringLiteral("Terazi port Kapat"), p, false,
               [&d] { d.closeScalePort(); }),
        button(QStringLiteral("Btn_TeraziEkranAc"), QStringLiteral("Terazi ekranı aç"), p, true,
               [this] { Trm_Terazi->show(); }),
        button(QStringLiteral("Btn_TeraziEkranKapat"), QStringLiteral("Terazi ekranı kapat"), p, true,
               [this] { Trm_Terazi->hide(); }),
        button(QStringLiteral("Btn_TeraziPortAyar"), QStringLiteral("Terazi port ayarları"), p, true,
               [this] { chooseSettings(m_devices.scalePort(), QStringLiteral("Terazi port ayarları")); }),
        button(QStringLiteral("Btn_TeraziAyarKaydet"), QStringLiteral("Terazi ayarları kaydet"), p, true,
               [this] {
                   Pnl_TeraziPort->hide();
                   // Loaded before the fields are filled, so they show the row current after the
                   // load.
                   m_devices.settings().load();
                   showSettingsRow();
                   Pnl_TeraziAyar->show();
               }),
        button(QStringLiteral("Btn_TeraziPanelKapat"), QStringLiteral("Paneli Kapat"), p, true,
               [this] { Pnl_TeraziPort->hide(); }),
    };
    auto* grid = new QGridLayout(Pnl_TeraziPort);
    grid->addWidget(Lmp_Terazi, 0, 0, 1, 2);
    for (int i = 0; i < buttons.size(); ++i)
        grid->addWidget(buttons.at(i), 1 + i / 2, i % 2);
    // Nine buttons fill rows 1 to 5, the last one alone in row 5; the terminal goes to 2 + 9 / 2 =
    // row 6. The sum also leaves room when buttons are added.
    grid->addWidget(Trm_Terazi, 2 + int(buttons.size()) / 2, 0, 1, 2);
}

void DevicePanels::buildSettingsPanel()
{
    // Comes before the fields, which field() creates as its children.
    Pnl_TeraziAyar = panel(QStringLiteral("Pnl_TeraziAyar"));
    Edt_Adi = field(QStringLiteral("Edt_Adi"));
    Edt_Baudrate = field(QStringLiteral("Edt_Baudrate"));
    Edt_ComportNo = field(QStringLiteral("Edt_ComportNo"));
    Edt_Adi->setMaxLength(30);
    Edt_Baudrate->setMaxLength(10);
    // A /dev/serial/by-id/... path is longer than the store's row: the till keeps it.
    Edt_ComportNo->setMaxLength(ScaleSettingsTable::maxPortLength);

    QWidget* p = Pnl_TeraziAyar;
    ScaleSettingsTable& table = m_devices.settings();
    // Moves are ignored while editing, as showing another row would overwrite unsaved text. The
    // index is passed on unchecked: "Önceki" on row 0 gives -1, "Sonraki" on the last row gives
    // the row count, and "Son" on an empty table gives -1, so the range is left to move().
    const auto moveTo = [this, &table](int index) {
        if (m_editing)
            return;
        table.move(index);
        showSettingsRow();
    };
    QPushButton* first =
        button(QStringLiteral("Btn_AyarIlk"), QStringLiteral("İlk"), p, false, [=] { moveTo(0); });
    // The table is captured by reference, so the index is worked out at each click and not when
    // the button is made.
    QPushButton* prior = button(QStringLiteral("Btn_AyarOnceki"), QStringLiteral("Önceki"), p, false,
                                [=, &table] { moveTo(table.currentIndex() - 1); });
    QPushButton* next = button(QStringLiteral("Btn_AyarSonraki"), QStringLiteral("Sonraki"), p, false,
                               [=, &table] { moveTo(table.currentIndex() + 1); });
    QPushButton* last = button(QStringLiteral("Btn_AyarSon"), QStringLiteral("Son"), p, false,
                               [=, &table] { moveTo(int(table.rows().size()) - 1); });
    QPushButton* add = button(QStringLiteral("Btn_YeniKayit"), QStringLiteral(" Yeni kayıt"), p, false,
                              [this] { startEditing(true); });
    QPushButton* edit = button(QStringLiteral("Btn_Duzenle"), QStringLiteral("Düzenle "), p, false,
                               [this] { startEditing(false); });
    Btn_Kaydet =
        button(QStringLiteral("Btn_Kaydet"), QStringLiteral("Kaydet"), p, false, [this] { saveRow(); });
    Btn_Kaydet->hide();
    QPushButton* close =
        button(QStringLiteral("Btn_AyarPanelKapat"), QStringLiteral("Paneli Kapat"), p, false, [this] {
            // Closing saves an open edit first. If the save is refused, the panel stays and so
            // does the typed text.
            if (m_editing && !saveRow())
                return;
            m_devices.settings().load();
            Pnl_TeraziAyar->hide();
            // Done here and not through refocus, because a refused save must leave the keyboard in
            // the panel.
            if (m_focusBarcode)
                m_focusBarcode();
        });

    auto* grid = new QGridLayout(Pnl_TeraziAyar);
    auto* title = new QLabel(QStringLiteral("Terazi ayarları"), Pnl_TeraziAyar);
    grid->addWidget(title, 0, 0, 1, 4);
    const auto row = [&](int r, const QString& caption, QLineEdit* edit) {
        auto* label = new QLabel(caption, Pnl_TeraziAyar);
        label->setBuddy(edit);
        edit->setAccessibleName(caption);
        grid->addWidget(label, r, 0);
        grid->addWidget(edit, r, 1, 1, 3);
    };
    row(1, QStringLiteral("Adı"), Edt_Adi);
    row(2, QStringLiteral("Baudrate"), Edt_Baudrate);
    row(3, QStringLiteral("comport no"), Edt_ComportNo);
    grid->addWidget(first, 4, 0);
    grid->addWidget(prior, 4, 1);
    grid->addWidget(next, 4, 2);
    grid->addWidget(last, 4, 3);
    grid->addWidget(add, 5, 0, 1, 2);
    grid->addWidget(edit, 5, 2, 1, 2);
    grid->addWidget(Btn_Kaydet, 6, 0, 1, 2);
    grid->addWidget(close, 6, 2, 1, 2);
}

void DevicePanels::buildRegisterPanel()
{
    Pnl_Yazarkasa = panel(QStringLiteral("Pnl_Yazarkasa"));
    Lmp_Yazarkasa = new QLabel(Pnl_Yazarkasa);
    Lmp_Yazarkasa->setObjectName(QStringLiteral("Lmp_Yazarkasa"));
    showLamp(Lmp_Yazarkasa, m_devices.cashRegisterOpen());
    connect(&m_devices.registerPort(), &SerialLink::openChanged, this,
            [this](bool open) { showLamp(Lmp_Yazarkasa, open); });
    Trm_Yazarkasa = terminal(QStringLiteral("Trm_Yazarkasa"), QStringLiteral("Yazarkasa ekranı"));
    // Undoes the hide() in terminal(): this view has no buttons of its own and appears with its
    // panel.
    Trm_Yazarkasa->show();
    // Each chunk sent or received gets its own line, so an answer that arrives in two reads takes
    // two lines. Text is added even while the panel is closed, and earlier traffic can be read on
    // opening it.
    const auto traffic = [this](const QByteArray& bytes) {
        Trm_Yazarkasa->moveCursor(QTextCursor::End);
        Trm_Yazarkasa->insertPlainText(terminalText(bytes) + QLatin1Char('\n'));
    };
    connect(&m_devices.registerPort(), &SerialLink::sent, this, traffic);
    connect(&m_devices.registerPort(), &SerialLink::received, this, traffic);

    QWidget* p = Pnl_Yazarkasa;
    SerialDevices& d = m_devices;
    const QList<QPushButton*> buttons = {
        button(QStringLiteral("Btn_PortAc"), QStringLiteral("PORT AÇ"), p, true,
               [&d] { d.openRegisterPort(); }),
        button(QStringLiteral("Btn_PortKapat"), QStringLiteral("PORT KAPAT"), p, true,
               [&d] { d.closeRegisterPort(); }),
        button(QStringLiteral("Btn_Ayarlar"), QStringLiteral("AYARLAR"), p, false,
               [this] { chooseSettings(m_devices.registerPort(), QStringLiteral("AYARLAR")); }),
        button(QStringLiteral("Btn_YazarkasaKapat"), QStringLiteral("KAPAT"), p, true,
               [this] { Pnl_Yazarkasa->hide(); }),
    };
    auto* grid = new QGridLayout(Pnl_Yazarkasa);
    grid->addWidget(Lmp_Yazarkasa, 0, 0, 1, 2);
    for (int i = 0; i < buttons.size(); ++i)
        grid->addWidget(buttons.at(i), 1 + i / 2, i % 2);
    // Row 3 is fixed for four buttons in rows 1 and 2; a fifth button would land in the same row.
    grid->addWidget(Trm_Yazarkasa, 3, 0, 1, 2);
}

void DevicePanels::showSettingsRow()
{
    const ScaleSettingsTable::Entry row = m_devices.settings().current();
    Edt_Adi->setText(row.name);
    Edt_Baudrate->setText(row.baudRate);
    Edt_ComportNo->setText(row.port);
}

void DevicePanels::startEditing(bool blank)
{
    m_editing = true;
    if (blank) {
        Edt_Adi->clear();
        Edt_Baudrate->clear();
        Edt_ComportNo->clear();
    }
    // A row's name is its key: an existing row keeps it.
    Edt_Adi->setReadOnly(!blank && !m_devices.settings().rows().isEmpty());
    Edt_Baudrate->setReadOnly(false);
    Edt_ComportNo->setReadOnly(false);
    Btn_Kaydet->show();
    Edt_Baudrate->setFocus();
}

bool DevicePanels::saveRow()
{
    // Nothing to save counts as success.
    if (!m_editing)
        return true;
    // On refusal the editing state is left as it was, so the user can correct the fields and save
    // again.
    if (!m_devices.saveSettings({Edt_Adi->text(), Edt_Baudrate->text(), Edt_ComportNo->text()}))
        return false;
    m_editing = false;
    for (QLineEdit* e : {Edt_Adi, Edt_Baudrate, Edt_ComportNo})
        e->setReadOnly(true);
    Btn_Kaydet->hide();
    // Reads the fields back from the table, so they show what it holds and not just what was
    // typed.
    showSettingsRow();
    return true;
}

void DevicePanels::chooseSettings(SerialLink& link, const QString& title)
{
    // The result of choosePortSettings() is not needed: a refusal shows its own message and leaves
    // the link as it was.
    if (const auto chosen = askPortSettings(title, link.settings()))
        m_devices.choosePortSettings(link, *chosen);
}
