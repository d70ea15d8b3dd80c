// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TestMain.h"

#include "BitBtn.h"
#include "Form.h"
#include "Label.h"
#include "LayoutError.h"
#include "LayoutLoader.h"
#include "LayoutReader.h"
#include "LayoutWriter.h"
#include "PageControl.h"
#include "Published.h"
#include "StandardClasses.h"
#include "TabSheet.h"

#include <QFile>
#include <QTest>

#include <memory>

// A form with published handlers and one published field.
class TTestForm : public TForm
{
    PELMORA_PUBLISHED

public:
    TLabel *Label1 = nullptr;
    int clicks = 0;
    void Label1Click(TObject *) { ++clicks; }
    void AnswerChange(TObject *) {}
    void AnswerReturn(TObject *) {}

    void Load(const QString &text) { TLayoutReader(QStringLiteral("test.layout"), text).ReadRoot(*this); }
};

const TClassInfo &TTestForm::StaticClassInfo()
{
    using namespace Published;
    static const TClassInfo info = [] {
        TClassInfo c{QStringLiteral("TTestForm"), &TForm::StaticClassInfo(), {}};
        c.methods = {PELMORA_METHOD(TTestForm, Label1Click), PELMORA_METHOD(TTestForm, AnswerChange),
                     PELMORA_METHOD(TTestForm, AnswerReturn)};
        c.fields = {PELMORA_FIELD(TTestForm, Label1)};
        return c;
    }();
    return info;
}

// A form whose controls are written once, as a program's forms write them,
// for the loader's check that its layout creates exactly those.
#define LOADED_FORM_CONTROLS(X) X(TLabel, Label1) X(TPageControl, Pages) X(TTabSheet, Page1)

class TLoadedForm : public TForm
{
    PELMORA_PUBLISHED

public:
    LOADED_FORM_CONTROLS(PELMORA_CONTROL_MEMBER)
};

const TClassInfo &TLoadedForm::StaticClassInfo()
{
    static const TClassInfo info = [] {
        TClassInfo c{QStringLiteral("TLoadedForm"), &TForm::StaticClassInfo(), {}};
        c.fields = PELMORA_CONTROL_FIELDS(TLoadedForm, LOADED_FORM_CONTROLS);
        return c;
    }();
    return info;
}

static const char kLayout[] = R"(object Form1: TTestForm
  Left = 10
  Top = 20
  Width = 400
  Height = 300
  Caption = ' It''s a form'#9'tab' +
    ' and more'
  Color = clBlack
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  Position = poScreenCenter
  object Label1: TLabel
    Left = 8
    Top = 9
    Width = 33
    Height = 13
    Caption = 'Hello'
    Font.Charset = ANSI_CHARSET
    Font.Color = clYellow
    Font.Height = -16
    Font.Name = 'Bookman Old Style'
    Font.Style = [fsBold, fsUnderline]
    Transparent = True
    OnClick = Label1Click
  end
  object Button1: TBitBtn
    Left = 12
    Top = 40
    Width = 75
    Height = 25
    Caption = '&Go'
    TabOrder = 0
  end
end
)";

class tst_Layout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsPropertiesChildrenFieldsAndHandlers()
    {
        TTestForm form;
        form.Load(QString::fromUtf8(kLayout));

        QCOMPARE(form.Name(), QStringLiteral("Form1"));
        QCOMPARE(form.Width(), 400);
        QCOMPARE(form.Height(), 300);
        QCOMPARE(form.ClientWidth() + 8, 400);
        QCOMPARE(form.Caption(), QStringLiteral(" It's a form\ttab and more"));
        QCOMPARE(form.Color(), clBlack);
        QCOMPARE(form.Position(), poScreenCenter);

        QVERIFY(form.Label1);
        QCOMPARE(form.Label1->Caption(), QStringLiteral("Hello"));
        QCOMPARE(form.Label1->Font().Style(), fsBold | fsUnderline);
        QCOMPARE(form.Label1->Font().Height(), -16);
        QVERIFY(!form.Label1->ParentFont());
        QCOMPARE(form.Label1->Left(), 8);
        form.Label1->Click();
        QCOMPARE(form.clicks, 1);

        const QList<TControl *> children = form.Controls();
        QCOMPARE(children.size(), 2);
        QCOMPARE(children.at(1)->Name(), QStringLiteral("Button1"));
        // The button takes the form's font.
        QVERIFY(children.at(1)->ParentFont());
        QCOMPARE(children.at(1)->Font().Name(), QStringLiteral("MS Sans Serif"));
    }

    // Writing what was read gives the same layout back: the writer mirrors the reader.
    void writerMirrorsReader()
    {
        TTestForm form;
        form.Load(QString::fromUtf8(kLayout));
        const QString written = TLayoutWriter::Write(form);

        TTestForm again;
        again.Load(written);
        QCOMPARE(TLayoutWriter::Write(again), written);
        QVERIFY(written.contains(QStringLiteral("Caption = ' It''s a form'#9'tab and more'\n")));
        QVERIFY(written.contains(QStringLiteral("Font.Style = [fsBold, fsUnderline]\n")));
        QVERIFY(written.contains(QStringLiteral("OnClick = Label1Click\n")));
        // The button follows the form's font, so its font is not stored.
        QVERIFY(!written.section(QStringLiteral("Button1"), 1).contains(QStringLiteral("Font.")));
    }

    // Each class of the kit is written back as it was read, every property
    // it keeps with it; each row is a child of the form, as written.
    void controlsRoundTrip_data()
    {
        QTest::addColumn<QString>("child");
        const QString bounds = QStringLiteral("    Left = 8\n    Top = 30\n    Width = 200\n    Height = 24\n");
        const auto object = [&bounds](const char *heading, const char *properties) -> QString {
            return QStringLiteral("  object %1\n").arg(QLatin1String(heading)) + bounds
                   + QString::fromLatin1(properties) + QStringLiteral("  end\n");
        };
        QTest::newRow("edit") << object("Answer: TEdit", "    MaxLength = 20\n    TabOrder = 1\n"
                                                         "    Text = 'Salem'\n    OnChange = AnswerChange\n"
                                                         "    OnReturn = AnswerReturn\n");
        QTest::newRow("edit, own colours") << object("Answer: TEdit", "    Color = clYellow\n"
                                                                      "    Font.Charset = DEFAULT_CHARSET\n"
                                                                      "    Font.Color = clNavy\n"
                                                                      "    Font.Height = -13\n"
                                                                      "    Font.Name = 'MS Sans Serif'\n"
                                                                      "    Font.Style = []\n"
                                                                      "    ParentFont = False\n");
        QTest::newRow("edit, parent's colour")
            << object("Answer: TEdit", "    ParentColor = True\n    TabStop = False\n    Visible = False\n");
        QTest::newRow("radio button") << object("North: TRadioButton", "    Caption = '&North'\n    Checked = True\n"
                                                                       "    TabOrder = 2\n    OnClick = Label1Click\n");
        QTest::newRow("radio button, own colour")
            << object("North: TRadioButton", "    Caption = 'North'\n    Color = clWindow\n    ParentColor = False\n");
        QTest::newRow("spin edit") << object("Year: TSpinEdit", "    MaxValue = 1959\n    MinValue = 1787\n"
                                                                "    Value = 1859\n    OnChange = AnswerChange\n");
        QTest::newRow("spin edit, below zero")
            << object("Year: TSpinEdit", "    MaxValue = -5\n    MinValue = -10\n    Value = -5\n");
        QTest::newRow("string grid") << object("Scores: TStringGrid", "    ColCount = 3\n    RowCount = 50\n");
        QTest::newRow("bar chart") << object("Days: TBarChart", "    BarTitle = 'Day'\n    TabOrder = 1\n"
                                                                "    Title = 'Answers in the last 30 days'\n");
    }

    void controlsRoundTrip()
    {
        QFETCH(QString, child);
        TTestForm form;
        form.Load(QStringLiteral("object Form1: TTestForm\n") + child + QStringLiteral("end\n"));
        QCOMPARE(form.Controls().size(), 1);
        const QString written = TLayoutWriter::Write(form);
        QCOMPARE(written.mid(written.indexOf(QStringLiteral("  object "))), child + QStringLiteral("end\n"));
    }

    // A layout may name a control's class in any case; the table's name is
    // the class's own, the one the writer writes.
    void findsStandardClassesByName()
    {
        for (const TStandardClass &standard : StandardClasses()) {
            QCOMPARE(standard.info().name, standard.name);
            QCOMPARE(FindStandardClass(standard.name.toString().toLower()), &standard.info());
        }
        QCOMPARE(FindStandardClass(u"TNoSuchControl"), nullptr);
    }

    // How a window and its controls follow its size is written back as it
    // was read: a form that may be resized and how small, a docked control
    // (placed at its edge as it is read) and anchored ones.
    void sizingRoundTrip()
    {
        const QString layout = QStringLiteral("object Form1: TTestForm\n"
                                              "  Left = 0\n  Top = 0\n  Width = 420\n  Height = 327\n"
                                              "  BorderStyle = bsSingle\n  Color = clBtnFace\n"
                                              "  Constraints.MinHeight = 200\n  Constraints.MinWidth = 300\n"
                                              "  object Label1: TLabel\n"
                                              "    Left = 0\n    Top = 270\n    Width = 412\n    Height = 30\n"
                                              "    Align = alBottom\n    AutoSize = False\n"
                                              "  end\n"
                                              "  object Go: TBitBtn\n"
                                              "    Left = 330\n    Top = 236\n    Width = 75\n    Height = 25\n"
                                              "    Anchors = [akRight, akBottom]\n"
                                              "  end\n"
                                              "  object Scores: TStringGrid\n"
                                              "    Left = 8\n    Top = 8\n    Width = 396\n    Height = 220\n"
                                              "    Anchors = [akLeft, akTop, akRight, akBottom]\n"
                                              "  end\n"
                                              "end\n");
        TTestForm form;
        form.Load(layout);
        QCOMPARE(TLayoutWriter::Write(form), layout);
        QCOMPARE(form.BorderStyle(), bsSingle);
        QCOMPARE(form.Constraints().MinSize(), QSize(300, 200));
        QCOMPARE(form.Label1->Align(), alBottom);
        QCOMPARE(form.Controls().at(1)->Anchors(), akRight | akBottom);
    }

    void faultsNameTheLine_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("entry");

        const QString head = QStringLiteral("object Form1: TTestForm\n  Width = 400\n");
        QTest::newRow("unknown property") << head + "  Wobble = 3\nend\n" << 3 << "Wobble";
        QTest::newRow("unknown part") << head + "  Font.Size = 3\nend\n" << 3 << "Font.Size";
        QTest::newRow("unknown class") << head + "  object X: TWidget\n  end\nend\n" << 3 << "TWidget";
        QTest::newRow("unknown handler") << head + "  OnPaint = Nowhere\nend\n" << 3 << "Nowhere";
        QTest::newRow("wrong kind of value") << head + "  Width = 'wide'\nend\n" << 3 << "Width";
        QTest::newRow("unknown enum") << head + "  Position = poMiddle\nend\n" << 3 << "poMiddle";
        QTest::newRow("unknown colour") << head + "  Color = clPlaid\nend\n" << 3 << "clPlaid";
        QTest::newRow("unknown set member") << head + "  Font.Style = [fsWavy]\nend\n" << 3 << "fsWavy";
        QTest::newRow("missing value") << head + "  Caption =\n  Top = 2\nend\n" << 3 << "Caption";
        QTest::newRow("missing =") << head + "  Caption 'x'\nend\n" << 3 << "Caption";
        QTest::newRow("unterminated string") << head + "  Caption = 'open\nend\n" << 3 << "string";
        QTest::newRow("missing end") << head + "  Top = 2\n" << 4 << "end";
        QTest::newRow("text after end") << head + "end\nend\n" << 4 << "after";
        QTest::newRow("wrong root class") << QStringLiteral("\nobject Form1: TForm\nend\n") << 2 << "TForm";
        QTest::newRow("field of another class") << head + "  object Label1: TBitBtn\n  end\nend\n" << 3 << "Label1";
        // Setters and parents that refuse a value raise plain exceptions; the line is added.
        QTest::newRow("picture that does not load")
            << head + "  object Image1: TImage\n    Picture = ':/nowhere.xpm'\n  end\nend\n"
            << 4 << "Picture";
        QTest::newRow("glyph that does not load")
            << head + "  object Button1: TBitBtn\n    Glyph = ':/nowhere.xpm'\n  end\nend\n"
            << 4 << "Glyph";
        QTest::newRow("child a page control cannot hold")
            << head + "  object Pages: TPageControl\n    object Label2: TLabel\n    end\n  end\nend\n"
            << 4 << "Label2";
        QTest::newRow("number beyond int") << head + "  Left = 2147483648\nend\n" << 3 << "out of range";
        QTest::newRow("negative number beyond int") << head + "  Tag = -2147483649\nend\n" << 3 << "Tag";
        QTest::newRow("colour beyond 32 bits") << head + "  Color = $100000000\nend\n" << 3 << "out of range";
        QTest::newRow("negative colour beyond 32 bits") << head + "  Color = -2147483649\nend\n" << 3 << "Color";
        QTest::newRow("grid beyond its rows")
            << head + "  object Scores: TStringGrid\n    RowCount = 1001\n  end\nend\n"
            << 4 << "RowCount";
    }

    void faultsNameTheLine()
    {
        QFETCH(QString, layout);
        QFETCH(int, line);
        QFETCH(QString, entry);

        TTestForm form;
        try {
            form.Load(layout);
            QFAIL("the layout was accepted");
        } catch (const ELayoutError &e) {
            QCOMPARE(e.Line(), line);
            QVERIFY2(e.Message().startsWith(QStringLiteral("test.layout:%1: ").arg(line)), qPrintable(e.Message()));
            QVERIFY2(e.Message().contains(entry), qPrintable(e.Message()));
        }
    }

    // Loading a form's layout, its components and the form's fields agree
    // exactly: a component the form has no field for fails at its own line,
    // a field the layout never creates at the form's 'end'.
    void loaderMatchesComponentsAndFields_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("entry");

        QTest::newRow("component without a field") << QStringLiteral("component-without-field.layout") << 8
                                                   << QStringLiteral("TLoadedForm has no field Stray");
        QTest::newRow("fields never created")
            << QStringLiteral("field-never-created.layout") << 6 << QStringLiteral("never creates: Pages, Page1");
    }

    void loaderMatchesComponentsAndFields()
    {
        QFETCH(QString, file);
        QFETCH(int, line);
        QFETCH(QString, entry);

        const QString path = QStringLiteral(PELMORA_TEST_LAYOUTS "/") + file;
        TLoadedForm form;
        try {
            LoadLayout(form, path);
            QFAIL("the layout was accepted");
        } catch (const ELayoutError &e) {
            QCOMPARE(e.Line(), line);
            QVERIFY2(e.Message().startsWith(QStringLiteral("%1:%2: ").arg(path).arg(line)), qPrintable(e.Message()));
            QVERIFY2(e.Message().contains(entry), qPrintable(e.Message()));
        }
        // Only the mismatch is at fault: the reader on its own keeps a
        // component without a field and leaves a field without one empty.
        QFile layout(path);
        QVERIFY(layout.open(QIODevice::ReadOnly));
        TLoadedForm loose;
        TLayoutReader(path, QString::fromUtf8(layout.readAll())).ReadRoot(loose);
        QVERIFY(loose.Label1);
    }

    // Any int is taken, and kept within what Qt can place without its edge
    // arithmetic overflowing (the sanitizer build checks that).
    void keepsExtremeBoundsPlaceable_data()
    {
        QTest::addColumn<QString>("bounds");
        QTest::addColumn<QRect>("labelBounds");
        QTest::addColumn<QSize>("formSize");

        constexpr int most = QWIDGETSIZE_MAX;
        QTest::newRow("most negative") << QStringLiteral(
            "Left = -2147483648\nTop = -2147483648\nWidth = -2147483648\nHeight = -2147483648\n")
                                       << QRect(-most, -most, 0, 0)
                                       << QSize(2 * TForm::FrameBorder, TForm::CaptionHeight + 2 * TForm::FrameBorder);
        QTest::newRow("largest") << QStringLiteral(
            "Left = 2147483647\nTop = 2147483647\nWidth = 2147483647\nHeight = 2147483647\n")
                                 << QRect(most, most, most, most) << QSize(most, most);
    }

    void keepsExtremeBoundsPlaceable()
    {
        QFETCH(QString, bounds);
        QFETCH(QRect, labelBounds);
        QFETCH(QSize, formSize);

        TTestForm form;
        form.Load(QStringLiteral("object Form1: TTestForm\n%1object Label1: TLabel\nAutoSize = False\n%1end\nend\n")
                      .arg(bounds));
        QCOMPARE(QRect(form.Label1->Left(), form.Label1->Top(), form.Label1->Width(), form.Label1->Height()),
                 labelBounds);
        QCOMPARE(QSize(form.Width(), form.Height()), formSize);
    }

    // A colour number is its 32 bits, written signed or unsigned.
    void readsColourNumbers_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<TColor>("color");

        QTest::newRow("plain") << QStringLiteral("$00C0C0C0") << clSilver;
        QTest::newRow("system colour, unsigned") << QStringLiteral("$FF00000F") << clBtnFace;
        QTest::newRow("system colour, signed") << QString::number(clBtnFace) << clBtnFace;
    }

    void readsColourNumbers()
    {
        QFETCH(QString, number);
        QFETCH(TColor, color);

        TTestForm form;
        form.Load(QStringLiteral("object Form1: TTestForm\n  Color = %1\nend\n").arg(number));
        QCOMPARE(form.Color(), color);
    }

    // A cursor is read by its name or as its number.
    void readsCursors_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<TCursor>("cursor");

        QTest::newRow("by name") << QStringLiteral("crHandPoint") << crHandPoint;
        QTest::newRow("by number") << QStringLiteral("-21") << crHandPoint;
        QTest::newRow("a number without a name") << QStringLiteral("-7") << TCursor(-7);
    }

    void readsCursors()
    {
        QFETCH(QString, value);
        QFETCH(TCursor, cursor);

        TTestForm form;
        form.Load(QStringLiteral("object Form1: TTestForm\n  Cursor = %1\nend\n").arg(value));
        QCOMPARE(form.Cursor(), cursor);
    }

    void readsAComponentOnItsOwn()
    {
        const QString text = QStringLiteral("object Label7: TLabel\n  Caption = 'alone'\nend\n");
        std::unique_ptr<TControl> label(TLayoutReader(QStringLiteral("one.layout"), text).ReadComponent(nullptr));
        QCOMPARE(static_cast<TLabel *>(label.get())->Caption(), QStringLiteral("alone"));
        QCOMPARE(TLayoutWriter::Write(*label).section(u'\n', 0, 0), QStringLiteral("object Label7: TLabel"));
    }
};

PELMORA_TEST_MAIN(tst_Layout)
#include "tst_layout.moc"
