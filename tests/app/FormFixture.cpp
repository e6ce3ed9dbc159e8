#include "tests/app/FormFixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>

FormTest::FormTest() : FormTest(true) {}

// File("") is the folder itself with a trailing separator.
FormTest::FormTest(bool startNow) : folders{folder.File(""), folder.File("config") + "/"}
{
    if (startNow)
        Start();
}

void FormTest::Start(Dialogs& boxes)
{
    form = std::make_unique<TForm1>(boxes, folders);
    form->show();
    form->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
}

FormTest::~FormTest() = default;

std::vector<std::string> FormTest::MemoLines() const
{
    std::vector<std::string> lines;
    for (int64_t i = 0; i < Memo()->lineCount(); ++i)
        lines.push_back(Memo()->line(i));
    return lines;
}

std::vector<std::string> FormTest::SlotSummary() const
{
    std::vector<std::string> texts;
    for (const char* name : {"Lbl_Prev_DataSetting", "Lbl_Prev_Prefix", "Lbl_Prev_Suffix", "Lbl_Prev_Padding",
                             "Lbl_Prev_SubAddress"})
        texts.push_back(Control<QLabel>(name)->text().toStdString());
    return texts;
}

const std::vector<std::string> kDefaultSlotSummary = {
    "基数: 10  開始番号: 0  ｶｳﾝﾄ: 10  増分量: 1", "X", "-", "ﾀｲﾌﾟ: ｾﾞﾛ  桁数: 3",
    "無効  桁埋: -  区切り: [ . ]  ｶｳﾝﾄ: 16",
};

void FormTest::TypeInto(QWidget* widget, const QString& keys)
{
    for (const QChar key : keys) {
        if (key.unicode() < 128) {
            QTest::keyClick(widget, static_cast<char>(key.unicode()));
            continue;
        }
        // A character the keyboard types without a key code of its own.
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent event(type, Qt::Key_unknown, Qt::NoModifier, QString(key));
            QApplication::sendEvent(widget, &event);
        }
    }
}

void FormTest::PressEnter(const QString& edit, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(Edit(edit), Qt::Key_Return, modifiers);
}

void FormTest::Pick(const QString& combo, int index)
{
    // One arrow key from the neighbouring item: the way a user's pick raises `activated`.
    QComboBox* box = Control<QComboBox>(combo);
    const bool up = index == 0;
    box->setCurrentIndex(up ? 1 : index - 1);
    QTest::keyClick(box, up ? Qt::Key_Up : Qt::Key_Down);
    ASSERT_EQ(box->currentIndex(), index);
}

void FormTest::Click(const QString& button) { QTest::mouseClick(Control<QPushButton>(button), Qt::LeftButton); }

void FormTest::Replace(const QString& edit, const QString& keys)
{
    Edit(edit)->selectAll();
    Type(edit, keys);
}

namespace {

std::string EachEndedBy(const std::vector<std::string>& lines, const std::string& lineEnd)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + lineEnd;
    return text;
}

}  // namespace

std::string Lines(const std::vector<std::string>& lines) { return EachEndedBy(lines, "\r\n"); }

std::string CopiedLines(const std::vector<std::string>& lines)
{
#ifdef Q_OS_WIN
    return EachEndedBy(lines, "\r\n");
#else
    return EachEndedBy(lines, "\n");
#endif
}
