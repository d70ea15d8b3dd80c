// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TestMain.h"

#include "MessageBoxCloser.h"

#include "Bevel.h"
#include "BitBtn.h"
#include "Exception.h"
#include "Form.h"
#include "Image.h"
#include "Label.h"
#include "PageControl.h"
#include "RadioButton.h"
#include "TabSheet.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QMessageBox>
#include <QTabBar>
#include <QTimer>

namespace {

using Relations = QList<QPair<QAccessibleInterface *, QAccessible::Relation>>;

QAccessibleInterface *iface(TControl *control)
{
    return QAccessible::queryAccessibleInterface(control->Widget());
}

QStringList childNames(QAccessibleInterface *parent)
{
    QStringList names;
    for (int i = 0; i < parent->childCount(); ++i)
        names << parent->child(i)->text(QAccessible::Name);
    return names;
}

// Every named object under the parent, at any depth, and its role.
QStringList namedDescendants(QAccessibleInterface *parent)
{
    QStringList names;
    for (int i = 0; i < parent->childCount(); ++i) {
        QAccessibleInterface *child = parent->child(i);
        if (!child->text(QAccessible::Name).isEmpty())
            names << child->text(QAccessible::Name) + u' ' + QString::number(child->role(), 16);
        names << namedDescendants(child);
    }
    return names;
}

// A window as a layout would build it: two facts whose captions come before
// their values, decoration, a named and an unnamed picture, a link and a button.
struct Window
{
    TForm form;
    TLabel *capital = new TLabel(form.ClientWidget());
    TLabel *motto = new TLabel(form.ClientWidget());
    TBevel *bevel = new TBevel(form.ClientWidget());
    TLabel *capitalValue = new TLabel(form.ClientWidget());
    TLabel *mottoValue = new TLabel(form.ClientWidget());
    TImage *art = new TImage(form.ClientWidget());
    TImage *logo = new TImage(form.ClientWidget());
    TLabel *mail = new TLabel(form.ClientWidget());
    TBitBtn *close = new TBitBtn(form.ClientWidget());
    int mailClicks = 0;

    Window()
    {
        form.SetCaption(QStringLiteral(" Facts"));
        capital->SetCaption(QStringLiteral("Capital"));
        motto->SetCaption(QStringLiteral("Motto & more"));
        capitalValue->SetCaption(QStringLiteral("Sacramento"));
        mottoValue->SetCaption(QStringLiteral("\"Eureka\""));
        capital->SetFocusControl(capitalValue);
        motto->SetFocusControl(mottoValue);
        logo->setAccessibleName(QStringLiteral("Example Learning"));
        mail->SetCaption(QStringLiteral("info@example.com"));
        mail->OnClick = TNotifyEvent(mail, [this](TObject *) { ++mailClicks; });
        close->SetKind(bkClose);
    }
};

} // namespace

class tst_AccessibleControl : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void withoutAccelerator_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("plain") << "Close" << "Close";
        QTest::newRow("marked") << "&Hide State Abbreviations" << "Hide State Abbreviations";
        QTest::newRow("doubled") << "Salt && Pepper" << "Salt & Pepper";
        QTest::newRow("trailing") << "Close&" << "Close&";
    }

    void withoutAccelerator()
    {
        QFETCH(QString, caption);
        QFETCH(QString, spoken);
        QCOMPARE(WithoutAccelerator(caption), spoken);
    }

    // The window's own controls, in reading order, without decoration; each
    // says the window is its parent, though Qt holds it in a scroll area.
    void tree()
    {
        Window w;
        QAccessibleInterface *form = iface(&w.form);
        QCOMPARE(form->role(), QAccessible::Window);
        QCOMPARE(form->text(QAccessible::Name), QStringLiteral(" Facts"));
        QCOMPARE(childNames(form), (QStringList{"Capital", "Sacramento", "Motto & more", "\"Eureka\"",
                                                "Example Learning", "info@example.com", "Close"}));
        for (int i = 0; i < form->childCount(); ++i) {
            QAccessibleInterface *child = form->child(i);
            QCOMPARE(child->parent(), form);
            QCOMPARE(form->indexOfChild(child), i);
        }
        QCOMPARE(iface(w.capital)->role(), QAccessible::StaticText);
        QCOMPARE(iface(w.logo)->role(), QAccessible::Graphic);
        QCOMPARE(iface(w.mail)->role(), QAccessible::Link);
        QCOMPARE(iface(w.close)->role(), QAccessible::PushButton);
        QCOMPARE(iface(w.close)->actionInterface()->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
                 QStringList{QKeySequence(Qt::ALT | Qt::Key_C).toString(QKeySequence::NativeText)});
        QCOMPARE(iface(w.capital)->actionInterface()->actionNames(), QStringList());
    }

    void relations()
    {
        Window w;
        const Relations valueRelations = iface(w.capitalValue)->relations(QAccessible::Label);
        QCOMPARE(valueRelations.size(), 1);
        QCOMPARE(valueRelations.first().first, iface(w.capital));
        const Relations captionRelations = iface(w.capital)->relations(QAccessible::Labelled);
        QCOMPARE(captionRelations.size(), 1);
        QCOMPARE(captionRelations.first().first, iface(w.capitalValue));
        QVERIFY(iface(w.mail)->relations().isEmpty());
    }

    // The tabs are parts of the page control, as many as it has pages at
    // the time, and pressing one shows its page.
    void pageTabs()
    {
        TForm form;
        auto *pages = new TPageControl(form.ClientWidget());
        QAccessibleInterface *tabs = iface(pages);
        QCOMPARE(tabs->childCount(), 0);
        for (const QString &caption : {QStringLiteral("&Front"), QStringLiteral("&Back")}) {
            auto *page = new TTabSheet(pages->ClientWidget());
            page->SetCaption(caption);
            pages->InsertControl(page);
        }
        QCOMPARE(childNames(tabs), (QStringList{"Front", "Back", "Front", "Back"}));
        QCOMPARE(tabs->child(1)->role(), QAccessible::PageTab);
        QCOMPARE(tabs->child(2)->role(), QAccessible::Pane);
        QVERIFY(tabs->child(0)->state().selected);
        tabs->child(1)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTRY_COMPARE(pages->ActivePageIndex(), 1);
        QVERIFY(tabs->child(1)->state().selected);
        QVERIFY(!tabs->child(0)->state().selected);
    }

    // Pressing a link is a click, failure and all: reported, and on it goes.
    void pressLink()
    {
        Window w;
        QAccessibleActionInterface *action = iface(w.mail)->actionInterface();
        QVERIFY(action->actionNames().contains(QAccessibleActionInterface::pressAction()));
        action->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(w.mailClicks, 0); // the caller has its answer first
        QTRY_COMPARE(w.mailClicks, 1);

        MessageBoxCloser boxes;
        w.mail->OnClick = TNotifyEvent(w.mail, [](TObject *) { throw Exception(QStringLiteral("no mail program")); });
        action->doAction(QAccessibleActionInterface::pressAction());
        QTRY_COMPARE(boxes.texts, QStringList{"no mail program"});
    }

    // A message box over a window is a window of its own, not a part of the
    // form it is over: a reader hears its text and can press its button.
    void messageBoxOverForm()
    {
        Window w;
        QMessageBox box(QMessageBox::Warning, QStringLiteral(" Facts"), QStringLiteral("The file cannot be read."),
                        QMessageBox::Ok, &w.form);
        QAccessibleInterface *window = QAccessible::queryAccessibleInterface(&box);
        QCOMPARE(window->role(), QAccessible::AlertMessage);
        const QStringList names = namedDescendants(window);
        QVERIFY2(names.contains(u"The file cannot be read. " + QString::number(QAccessible::StaticText, 16)),
                 qPrintable(names.join(u", ")));
        QAccessibleInterface *ok = QAccessible::queryAccessibleInterface(box.button(QMessageBox::Ok));
        QCOMPARE(ok->role(), QAccessible::PushButton);
        QVERIFY(!ok->text(QAccessible::Name).isEmpty());
        QVERIFY(ok->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    }

    // While a modal window blocks the window, nothing in it acts for
    // assistive technology or says it is enabled: the window, its controls,
    // their parts and the Qt widgets they are built from. A press asked for
    // just before the modal window opened is refused as it comes due. Once
    // the modal window closes, all is as before.
    void blockedWindowRefusesActions()
    {
        Window w;
        auto *pages = new TPageControl(w.form.ClientWidget());
        for (const QString &caption : {QStringLiteral("&Front"), QStringLiteral("&Back")}) {
            auto *page = new TTabSheet(pages->ClientWidget());
            page->SetCaption(caption);
            pages->InsertControl(page);
        }
        pages->SetBounds(0, 100, 200, 100);
        auto *choice = new TRadioButton(w.form.ClientWidget());
        choice->SetCaption(QStringLiteral("&West"));
        w.form.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.form));
        const QString &press = QAccessibleActionInterface::pressAction();
        QAccessibleInterface *tabBar = QAccessible::queryAccessibleInterface(pages->tabBar());
        QAccessibleInterface *backTab = iface(pages)->child(1);
        const QString &toggle = QAccessibleActionInterface::toggleAction();
        const QList<QAccessibleInterface *> objects{iface(&w.form), iface(w.mail), iface(w.close), iface(pages),
                                                    backTab,        tabBar,        iface(choice)};
        QVERIFY(tabBar->actionInterface()->actionNames().contains(QAccessibleActionInterface::setFocusAction()));

        TForm modal;
        QStringList whileBlocked;
        iface(w.mail)->actionInterface()->doAction(press);
        QTimer::singleShot(0, [&] {
            for (QAccessibleInterface *object : objects) {
                if (!object->state().disabled || !object->actionInterface()->actionNames().isEmpty())
                    whileBlocked << object->text(QAccessible::Name) + QStringLiteral(" still acts");
            }
            iface(w.mail)->actionInterface()->doAction(press);
            iface(w.close)->actionInterface()->doAction(press);
            backTab->actionInterface()->doAction(press);
            tabBar->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
            iface(choice)->actionInterface()->doAction(toggle);
            QCoreApplication::processEvents();
            whileBlocked << QString::number(w.mailClicks) << QString::number(pages->ActivePageIndex())
                         << QString::number(choice->Checked()) << QString::number(w.form.isVisible())
                         << QString::number(w.form.focusWidget() == pages->tabBar());
            modal.Close();
        });
        modal.ShowModal();
        QCOMPARE(whileBlocked, (QStringList{"0", "0", "0", "1", "0"}));
        QCoreApplication::processEvents();
        QCOMPARE(w.mailClicks, 0);
        for (QAccessibleInterface *object : objects)
            QVERIFY2(!object->state().disabled, qPrintable(object->text(QAccessible::Name)));
        iface(w.mail)->actionInterface()->doAction(press);
        QTRY_COMPARE(w.mailClicks, 1);
        backTab->actionInterface()->doAction(press);
        QTRY_COMPARE(pages->ActivePageIndex(), 1);
        iface(choice)->actionInterface()->doAction(toggle);
        QTRY_VERIFY(choice->Checked());
    }
};

PELMORA_TEST_MAIN(tst_AccessibleControl)
#include "tst_accessiblecontrol.moc"
