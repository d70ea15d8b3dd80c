// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AboutPelmora.h"

#include "TestMain.h"
#include "UrlCatcher.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <memory>

namespace {

// Tests the About window by its properties, its painted pixels and the real key presses and clicks
// it answers to. Most tests build a form of their own through shownForm, find a control by name
// and compare it with the expected values. Those that concern opening and closing go through
// whileShown, which runs a function on the window while ShowAbout has it open. Clicks that should
// open an address are checked against what a UrlCatcher, made before the click, has collected.
QString setting(const char *value)
{
    return QString::fromUtf8(value);
}

template<class T = TControl>
T *control(const TfAboutPelmora &form, const QString &name)
{
    // The search is for a QWidget and the cast to T follows, so null means either that no widget
    // has the name or that the one found is not a T.
    return dynamic_cast<T *>(form.findChild<QWidget *>(name));
}

// An About window on the screen, active, as the user would meet it.
std::unique_ptr<TfAboutPelmora> shownForm()
{
    auto form = std::make_unique<TfAboutPelmora>();
    form->Show();
    // Only a warning: the test goes on, and its own comparisons decide whether it fails.
    if (!QTest::qWaitForWindowActive(form.get()))
        qWarning("the About window did not become active");
    return form;
}

// A real click at the middle of the control, on its page, through the window.
void clickOn(TfAboutPelmora &form, TControl *target)
{
    // A control on a hidden page cannot be clicked, so its page is brought forward first. The
    // control's parent must therefore be a tab sheet, not the form.
    form.PageControl1->SetActivePage(dynamic_cast<TTabSheet *>(target->Parent()));
    QWidget *widget = target->Widget();
    // The click is sent to the form's window, so the point is turned from the control's
    // coordinates into the form's. Whatever lies on top at that point receives it, as with a
    // user's click.
    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, widget->mapTo(&form, widget->rect().center()));
}

// Shows the About window as the About button does and runs `during` on it
// once it is up and active; then closes it, whatever `during` found.
void whileShown(const std::function<void(TfAboutPelmora &)> &during)
{
    // Queued before ShowAbout is called, because the call is not back until the window has closed;
    // the timer fires from the event loop that runs meanwhile.
    QTimer::singleShot(0, [during] {
        TfAboutPelmora *form = nullptr;
        // The form is made inside ShowAbout, so it has to be looked for among the application's
        // top-level windows; a hidden About window is passed over.
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (auto *about = dynamic_cast<TfAboutPelmora *>(window); about && about->isVisible())
                form = about;
        }
        if (!form)
            return;
        if (!QTest::qWaitForWindowActive(form))
            qWarning("the About window did not become active");
        // A failing QCOMPARE or QVERIFY in `during` would leave only that function, not the test.
        // Callers therefore collect values here and compare them after whileShown returns.
        during(*form);
        form->Close();
    });
    TfAboutPelmora::ShowAbout();
}

} // namespace

// Qt Test runs the private slots in the order declared. One ending in _data fills the table for
// the slot it is named after, which then runs once for each row. Every run makes a new form, so
// none relies on the page another left open.
class tst_AboutPelmora : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void window();
    void placement_data();
    void placement();
    void labels_data();
    void labels();
    void opensOnFrontPageEachTime();
    void returnsToFrontPageWhenActivatedAgain();
    void altLetterSwitchesPages_data();
    void altLetterSwitchesPages();
    void emailLabelsWriteToTheMailAddress_data();
    void emailLabelsWriteToTheMailAddress();
    void bookCoverOpensTheBookPage();
    void nothingElseReactsToTheMouse_data();
    void nothingElseReactsToTheMouse();
    void windowIsModalAndFreedAfterClosing();
};

void tst_AboutPelmora::window()
{
    const auto form = shownForm();

    // The space at the start is part of the caption.
    QCOMPARE(form->Caption(), QStringLiteral(" About Pelmora (whodunnit)"));
    QCOMPARE(form->Width(), 400);
    QCOMPARE(form->Height(), 300);
    QCOMPARE(form->Position(), poScreenCenter);
    QCOMPARE(form->Color(), clBlack);
    QCOMPARE(form->Font().Name(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(form->Font().Height(), -11);
    QCOMPARE(form->Font().Charset(), int(DEFAULT_CHARSET));
    QCOMPARE(form->Font().Color(), clWindowText);

    TPageControl *pages = form->PageControl1;
    // The pages fill less than the form's Width and Height: 392 by 273 against 400 by 300.
    QCOMPARE(pages->geometry(), QRect(0, 0, 392, 273));
    QCOMPARE(pages->TabOrder(), 0);
    QVERIFY(pages->TabStop());
    QStringList tabs;
    for (int i = 0; i < pages->PageCount(); ++i)
        tabs << pages->Pages(i)->Name() + u' ' + pages->tabText(i);
    // One comparison covers the number of pages, their order, names and texts. The letter after
    // each ampersand is the one altLetterSwitchesPages presses.
    QCOMPARE(tabs, (QStringList{"tsFront &Front", "tsBack &Back", "tsBook &Publications"}));

    // The pages take the form's black, and show it.
    pages->SetActivePage(form->tsBook);
    QCOMPARE(form->tsBook->Color(), clBlack);
    const QImage shown = form->grab().toImage();
    // The colour property alone would not show that the page is painted so. The point (10, 10) is
    // clear of the book cover, which starts at (136, 53), and is mapped to the form because the
    // picture is of the whole form.
    QCOMPARE(shown.pixel(form->tsBook->mapTo(form.get(), QPoint(10, 10))), qRgb(0, 0, 0));
}

void tst_AboutPelmora::placement_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QRect>("bounds");
    QTest::addColumn<bool>("fixedSize"); // else the size follows the text

    const auto row = [](const char *name, const char *page, QRect bounds, bool fixedSize) {
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(page) << bounds << fixedSize;
    };
    row("Bevel1", "tsFront", QRect(8, 8, 369, 229), true);
    row("imgFrontPicture", "tsFront", QRect(132, 80, 120, 40), true);
    // Where the size follows the text, only the corner counts: here (20, 132) is compared, and 161
    // by 24 is not.
    row("lblSloganStart", "tsFront", QRect(20, 132, 161, 24), false);
    row("Label1", "tsFront", QRect(228, 132, 118, 24), false);
    row("Label2", "tsFront", QRect(274, 188, 96, 16), false);
    row("Label3", "tsFront", QRect(206, 208, 165, 16), false);
    row("Bevel2", "tsBack", QRect(4, 8, 369, 229), true);
    row("imgBackPicture", "tsBack", QRect(16, 20, 130, 75), true);
    row("Label8", "tsBack", QRect(160, 20, 204, 16), false);
    row("Label7", "tsBack", QRect(158, 40, 211, 16), false);
    row("Label6", "tsBack", QRect(158, 72, 185, 16), false);
    row("Label5", "tsBack", QRect(14, 96, 344, 24), false);
    row("Bevel3", "tsBack", QRect(14, 118, 348, 5), true);
    row("Label4", "tsBack", QRect(15, 125, 295, 16), false);
    row("Label9", "tsBack", QRect(10, 152, 360, 49), true);
    row("Label11", "tsBack", QRect(10, 212, 103, 16), false);
    row("lblBackEmail", "tsBack", QRect(170, 212, 165, 16), false);
    row("imgBook", "tsBook", QRect(136, 53, 112, 140), true);
}

void tst_AboutPelmora::placement()
{
    QFETCH(QString, name);
    QFETCH(QString, page);
    QFETCH(QRect, bounds);
    QFETCH(bool, fixedSize);

    const auto form = shownForm();
    TControl *target = control(*form, name);
    // Ends the test if the control is missing, before the pointer is used below.
    QVERIFY(target);

    // Positions are relative to the parent, so the bounds mean something only on the right page.
    QCOMPARE(target->Parent()->Name(), page);
    QCOMPARE(target->Widget()->pos(), bounds.topLeft());
    if (fixedSize)
        QCOMPARE(target->Widget()->size(), bounds.size());
    // Bevels and pictures are known by their type, so their extra checks need no column in the
    // table.
    if (auto *bevel = dynamic_cast<TBevel *>(target)) {
        QCOMPARE(bevel->Shape(), bsBox);
        QCOMPARE(bevel->Style(), bsLowered);
    }
    if (auto *image = dynamic_cast<TImage *>(target))
        QVERIFY(image->AutoSize());
}

void tst_AboutPelmora::labels_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<TColor>("color");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("underlined");

    // Negative, as in Windows fonts, for the height of the characters themselves without the
    // leading above them.
    constexpr int Large = -21;
    constexpr int Small = -13;
    const auto row = [](const char *name, const char *text, TColor color, int height, bool underlined) {
        QTest::newRow(name) << QString::fromLatin1(name) << setting(text) << color << height << underlined;
    };
    // The expected texts are the settings themselves, not copies, so a changed setting needs no
    // change here. The two rows with the e-mail address share one text and are the only underlined
    // ones.
    row("lblSloganStart", SETTING_SLOGAN_START, clWhite, Large, false);
    row("Label1", SETTING_SLOGAN_END, clWhite, Large, false);
    row("Label2", SETTING_NAME, clWhite, Small, false);
    row("Label3", SETTING_EMAIL_SHOWN, clWhite, Small, true);
    row("Label8", SETTING_SERVICE_LINE1, clWhite, Small, false);
    row("Label7", SETTING_SERVICE_LINE2, clWhite, Small, false);
    row("Label6", SETTING_CERTIFICATION, clWhite, Small, false);
    row("Label5", SETTING_BUSINESS, clAqua, Large, false);
    row("Label4", SETTING_SERVICES, clYellow, Small, false);
    row("Label9", SETTING_BOOK_TEXT, clWhite, Small, false);
    row("Label11", SETTING_PHONE, clRed, Small, false);
    row("lblBackEmail", SETTING_EMAIL_SHOWN, clRed, Small, true);
}

void tst_AboutPelmora::labels()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(TColor, color);
    QFETCH(int, height);
    QFETCH(bool, underlined);

    // Not shown, as only properties are read.
    const TfAboutPelmora form;
    const TLabel *label = control<TLabel>(form, name);
    QVERIFY(label);

    QCOMPARE(label->Caption(), text);
    QCOMPARE(label->Font().Name(), QStringLiteral("Bookman Old Style"));
    QCOMPARE(label->Font().Charset(), int(ANSI_CHARSET));
    QCOMPARE(label->Font().Height(), height);
    QCOMPARE(label->Font().Color(), color);
    // Bold is expected of every label; the flag only adds the underline.
    QCOMPARE(label->Font().Style(), underlined ? fsBold | fsUnderline : fsBold);
    QVERIFY(label->Transparent());
    // Only the paragraph keeps its size and wraps; the others fit their text.
    const bool paragraph = name == u"Label9";
    QCOMPARE(label->AutoSize(), !paragraph);
    QCOMPARE(label->WordWrap(), paragraph);
}

void tst_AboutPelmora::opensOnFrontPageEachTime()
{
    QList<int> pages;
    // The second showing is the real test: Alt+P leaves the first on page 2, and a window that
    // kept its page would give 0, 2, 2, 2.
    for (int showing = 0; showing < 2; ++showing) {
        whileShown([&](TfAboutPelmora &form) {
            pages << form.PageControl1->ActivePageIndex();
            QTest::keyClick(&form, Qt::Key_P, Qt::AltModifier);
            pages << form.PageControl1->ActivePageIndex();
        });
    }
    QCOMPARE(pages, (QList<int>{0, 2, 0, 2}));
}

void tst_AboutPelmora::returnsToFrontPageWhenActivatedAgain()
{
    const auto form = shownForm();
    // Set only once the window is active, as becoming active brings the front page back.
    form->PageControl1->SetActivePage(form->tsBack);

    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    // Still on the back page while the other window is active, so the change seen below comes from
    // activating the form again and not from losing the focus.
    QCOMPARE(form->PageControl1->ActivePageIndex(), 1);
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));

    QCOMPARE(form->PageControl1->ActivePageIndex(), 0);
}

void tst_AboutPelmora::altLetterSwitchesPages_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<int>("expected");

    // Each row starts on a page other than the one expected, so a key that did nothing would fail.
    QTest::newRow("Alt+B") << 0 << Qt::Key_B << 1;
    QTest::newRow("Alt+P") << 1 << Qt::Key_P << 2;
    QTest::newRow("Alt+F") << 2 << Qt::Key_F << 0;
}

void tst_AboutPelmora::altLetterSwitchesPages()
{
    QFETCH(int, from);
    QFETCH(Qt::Key, key);
    QFETCH(int, expected);

    const auto form = shownForm();
    // After the window is shown, since activation would otherwise undo the choice of page.
    form->PageControl1->SetActivePageIndex(from);

    QTest::keyClick(form.get(), key, Qt::AltModifier);

    QCOMPARE(form->PageControl1->ActivePageIndex(), expected);
}

void tst_AboutPelmora::emailLabelsWriteToTheMailAddress_data()
{
    QTest::addColumn<QString>("name");

    QTest::newRow("Front page") << "Label3";
    QTest::newRow("Back page") << "lblBackEmail";
}

void tst_AboutPelmora::emailLabelsWriteToTheMailAddress()
{
    QFETCH(QString, name);
    const auto form = shownForm();
    TLabel *label = control<TLabel>(*form, name);
    UrlCatcher desktop;

    clickOn(*form, label);

    // What is shown and what is written to are separate settings; their
    // defaults differ, so a mix-up shows here.
    QCOMPARE(label->Caption(), setting(SETTING_EMAIL_SHOWN));
    // The whole list is compared, so a click that opened the address twice would fail too.
    QCOMPARE(desktop.urls, QList<QUrl>{QUrl(QStringLiteral("mailto:") + setting(SETTING_EMAIL_MAILTO))});
    QCOMPARE(label->cursor().shape(), Qt::PointingHandCursor);
}

void tst_AboutPelmora::bookCoverOpensTheBookPage()
{
    const auto form = shownForm();
    UrlCatcher desktop;

    clickOn(*form, form->imgBook);

    // The address is opened as the setting gives it, with nothing put before it.
    QCOMPARE(desktop.urls, QList<QUrl>{QUrl(setting(SETTING_BOOK_URL))});
    QCOMPARE(form->imgBook->cursor().shape(), Qt::PointingHandCursor);
}

void tst_AboutPelmora::nothingElseReactsToTheMouse_data()
{
    QTest::addColumn<QString>("name");

    // The two e-mail labels and the book cover are left out because they do react; the bevels are
    // not tried.
    for (const char *name : {"imgFrontPicture", "lblSloganStart", "Label1", "Label2", "imgBackPicture", "Label8",
                             "Label7", "Label6", "Label5", "Label4", "Label9", "Label11"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void tst_AboutPelmora::nothingElseReactsToTheMouse()
{
    QFETCH(QString, name);
    const auto form = shownForm();
    TControl *target = control(*form, name);
    UrlCatcher desktop;

    clickOn(*form, target);

    QVERIFY(desktop.urls.isEmpty());
    // The plain arrow tells the user that there is nothing to click, where the links show a hand.
    QCOMPARE(target->Widget()->cursor().shape(), Qt::ArrowCursor);
}

void tst_AboutPelmora::windowIsModalAndFreedAfterClosing()
{
    QPointer<TfAboutPelmora> shown;
    // Both start at the value that fails, so the test cannot pass if the function below never
    // runs.
    bool modal = false;
    bool owned = true;
    whileShown([&](TfAboutPelmora &form) {
        shown = &form;
        // Read while the window is open, as it is no longer the active modal widget once closed.
        modal = QApplication::activeModalWidget() == &form;
        owned = form.parentWidget() != nullptr;
    });

    QVERIFY(modal);
    QVERIFY(!owned);
    // A QPointer turns null when its object is destroyed, so this shows that the form is gone by
    // the time ShowAbout has returned.
    QVERIFY(shown.isNull());
}

// The .moc file is included after this because the Q_OBJECT class is defined in a .cpp file;
// without it the class's meta-object code would be missing at link time.
PELMORA_TEST_MAIN(tst_AboutPelmora)
#include "tst_aboutpelmora.moc"
