#include "store/app/BackOffice.h"

#include "store/accounts/customers/windows/TForm16.h"
#include "store/accounts/customers/windows/Tmusteri.h"
#include "store/accounts/suppliers/windows/Tfirma.h"
#include "store/app/SalesHandOver.h"
#include "store/cash/records/windows/Tfrmkayit.h"
#include "store/cash/records/windows/Tfrmsatis.h"
#include "store/cash/summary/windows/TfrmGununOzeti.h"
#include "store/sales/windows/UntAnapas.h"
#include "store/stock/windows/Tfiyatsor.h"
#include "store/stock/windows/Tfrmgrupgir.h"
#include "store/stock/windows/Tfrmmalgir.h"
#include "store/stock/windows/UntStok.h"
#include "store/users/ManagerPassword.h"

namespace {

using T = SalesMenu::Target;

void handInStock(SalesHandOver& s)
{
    s.setOpener(T::StockWindow, [&s](QWidget*) {
        TAnaform* w = s.window();
        TFrmStok stock(s.database(), s.dialogs(), s.clock(), s.capsLock(), s.installation().pictureFolder(),
                       w);
        stock.form().setUser(s.user().userName);
        stock.offerLabels(s.output(), LabelSettingsFile::of(s.installation()));
        // A key given a name or a picture shows on the screen at once.
        QObject::connect(&stock.form(), &StockItemForm::pictureKeyNamed, w, [w] { w->showPictures(); });
        QObject::connect(&stock.form(), &StockItemForm::pictureKeyPicture, w, [w] { w->showPictures(); });
        stock.exec();
        s.takeKeyboardBack();
    });
    s.setOpener(T::PriceCheck, [&s](QWidget* w) {
        s.besideScreen(QStringLiteral("Tfiyatsor"), [&s, w] {
            auto* p = new Tfiyatsor(s.database(), s.dialogs(), w);
            p->setWindowFlag(Qt::Window);
            QObject::connect(p, &Tfiyatsor::closed, w, [&s] { s.takeKeyboardBack(); });
            return p;
        });
    });
    s.setOpener(T::GoodsReceiving, [&s](QWidget* w) {
        s.besideScreen(QStringLiteral("Tfrmmalgir"), [&s, w] {
            auto* r = new Tfrmmalgir(s.database(), s.dialogs(), w);
            r->setWindowFlag(Qt::Window);
            QObject::connect(r, &Tfrmmalgir::closed, w, [&s] { s.takeKeyboardBack(); });
            return r;
        });
    });
    s.setOpener(T::Groups, [&s](QWidget* w) {
        s.besideScreen(QStringLiteral("Tfrmgrupgir"), [&s, w] {
            auto* g = new Tfrmgrupgir(s.database(), s.dialogs(), w);
            g->setWindowFlag(Qt::Window);
            QObject::connect(g, &Tfrmgrupgir::closed, w, [&s] { s.takeKeyboardBack(); });
            return g;
        });
    });
}

void handInAccounts(SalesHandOver& s)
{
    s.setOpener(T::Customers, [&s](QWidget* w) {
        Tmusteri customers(s.database(), s.dialogs(), s.clock(), s.output(), s.user().userName, w);
        customers.exec();
        s.takeKeyboardBack();
    });
    s.setOpener(T::CustomerList, [&s](QWidget* w) {
        TForm16 list(s.database(), s.dialogs(), w);
        list.exec();
        s.takeKeyboardBack();
    });
    s.setOpener(T::Suppliers, [&s](QWidget* w) {
        Tfirma suppliers(s.database(), s.dialogs(), s.clock(), s.user(), s.output(), w);
        suppliers.exec();
        s.takeKeyboardBack();
    });
}

void handInRecords(SalesHandOver& s)
{
    // The record windows stand beside the screen; the manager password is read as each opens.
    const auto records = [&s](const QString& name, auto make) {
        s.besideScreen(name, [&s, make] {
            auto* r = make(ManagerPassword::read(s.database()));
            r->setWindowFlag(Qt::Window);
            QObject::connect(r, &RecordWindow::barcodeFocusWanted, s.window(),
                             [&s] { s.takeKeyboardBack(); });
            return r;
        });
    };
    s.setOpener(T::SoldItems, [&s, records](QWidget* w) {
        records(QStringLiteral("Tfrmkayit"), [&s, w](const QString& password) {
            return new Tfrmkayit(s.database(), s.clock(), s.dialogs(), password, s.output(), w);
        });
    });
    s.setOpener(T::Records, [&s, records](QWidget* w) {
        records(QStringLiteral("Tfrmsatis"), [&s, w](const QString& password) {
            return new Tfrmsatis(s.database(), s.clock(), s.dialogs(), password, s.output(), w);
        });
    });
    s.setDaySummaryOpener([&s](QWidget* w) {
        s.besideScreen(QStringLiteral("TfrmGununOzeti"), [&s, w] {
            return new TfrmGununOzeti(s.database(), s.clock(), std::nullopt, s.output(), s.dialogs(), w);
        });
    });
}

} // namespace

void handInBackOffice(SalesHandOver& sales)
{
    handInStock(sales);
    handInAccounts(sales);
    handInRecords(sales);
}
