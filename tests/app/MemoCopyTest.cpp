// The memo's own copy of a selection: on the clipboard as the Copy button puts a list there.
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTest>

#include <string>
#include <vector>

#include "tests/app/FormFixture.h"

namespace {

struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

QByteArray Clipboard() { return QGuiApplication::clipboard()->mimeData()->data("text/plain"); }

// A full preview of three values behind a half-width kana and a kanji.
class MemoCopyTest : public FormTest {
protected:
    MemoCopyTest()
    {
        Write("Edt_Prefix", "ｱ漢");
        Write("Edt_DataCount", "3");
        Click("Btn_Preview");
    }

    // The clipboard after Ctrl+C on what the keys select, from the first line selected.
    QByteArray CopiedSelection(const std::vector<Key>& keys)
    {
        QGuiApplication::clipboard()->setText("before");
        Memo()->selectFirstLine();
        for (const Key& k : keys)
            QTest::keyClick(Memo(), k.key, k.modifiers);
        QTest::keyClick(Memo(), Qt::Key_C, Qt::ControlModifier);
        return Clipboard();
    }
};

struct SelectionCase {
    const char* name;
    std::vector<Key> keys;
    std::vector<std::string> lines;  // the selection's lines, each ended but the last
};

TEST_F(MemoCopyTest, ASelectionReachesTheClipboardInUtf8WithTheCopyButtonsLineEnds)
{
    const SelectionCase cases[] = {
        {"the first line", {}, {"ｱ漢0"}},
        {"one kana inside a line", {{Qt::Key_Home}, {Qt::Key_Right, Qt::ShiftModifier}}, {"ｱ"}},
        {"a kanji and a digit inside a line",
         {{Qt::Key_Home}, {Qt::Key_Right}, {Qt::Key_End, Qt::ShiftModifier}},
         {"漢0"}},
        {"two whole lines", {{Qt::Key_Down, Qt::ShiftModifier}, {Qt::Key_End, Qt::ShiftModifier}}, {"ｱ漢0", "ｱ漢1"}},
        {"from inside one line to inside the next",
         {{Qt::Key_Home}, {Qt::Key_Right}, {Qt::Key_Down, Qt::ShiftModifier}},
         {"漢0", "ｱ"}},
        {"the last line", {{Qt::Key_End, Qt::ControlModifier}, {Qt::Key_Home, Qt::ShiftModifier}}, {"ｱ漢2"}},
    };
    for (const SelectionCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::string expected = CopiedLines(c.lines);
        expected.resize(expected.size() - CopiedLines({""}).size());  // no line end after the last
        const QByteArray copied = CopiedSelection(c.keys);
        EXPECT_EQ(copied.toStdString(), expected);
        EXPECT_EQ(QGuiApplication::clipboard()->mimeData()->data("text/plain;charset=utf-8"), copied);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromStdString(expected));
    }
}

TEST_F(MemoCopyTest, SelectingEverythingCopiesTheCopyButtonsBytesFinalLineEndIncluded)
{
    // Long enough that the last values carry more digits; a sub-address each.
    Control<QCheckBox>("Chk_SubAddress_Enable")->setChecked(true);
    Write("Edt_SubAddress_MaxCount", "2");
    Write("Edt_DataCount", "150");
    Click("Btn_Preview");
    const std::vector<std::vector<Key>> selectAll = {
        {{Qt::Key_A, Qt::ControlModifier}},
        {{Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier}},
    };
    for (const std::vector<Key>& keys : selectAll) {
        const QByteArray selected = CopiedSelection(keys);
        EXPECT_EQ(selected.constData(), Memo()->contents().constData());  // no second copy of the list
        Click("Btn_Copy");
        EXPECT_EQ(selected, Clipboard());
        EXPECT_TRUE(selected.toStdString().ends_with(CopiedLines({"ｱ漢149.0", "ｱ漢149.1"})));
    }
}

}  // namespace
