#include "app/widgets/TemplateFields.h"

#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include <vector>

namespace {

struct FieldText {
    const char* text;   // inserted as it stands
    const char* about;  // beside it in the menu
};

struct Field {
    const char* about;
    std::vector<FieldText> texts;  // the field alone first
};

// Every field, and for each the formats and arithmetic a user most often wants.
const std::vector<Field>& Fields()
{
    static const std::vector<Field> fields = {
        {"ｴﾝﾄﾘ (ﾘｽﾄの1行)", {{"{entry}", ""}, {"{entry:q}", "\"\"で囲む (CSV)"}}},
        {"番号", {{"{number}", "桁埋めした番号"}, {"{number:q}", "\"\"で囲む (CSV)"}}},
        {"ｻﾌﾞｱﾄﾞﾚｽ", {{"{sub}", "ｻﾌﾞｱﾄﾞﾚｽ番号"}, {"{sub:q}", "\"\"で囲む (CSV)"}}},
        {"値",
         {{"{value}", "10進"},
          {"{value:04X}", "16進 4桁ｾﾞﾛ埋め"},
          {"{value:x}", "16進 小文字"},
          {"{value:o}", "8進"},
          {"{value:b}", "2進"},
          {"{value:A}", "英字 (1がA、27がAA)"},
          {"{value:q}", "\"\"で囲む (CSV)"},
          {"{value+40001}", "足し算"},
          {"{value*2}", "掛け算"},
          {"{value*16+0x100:04X}", "計算して16進"}}},
        {"ﾘｽﾄ内の番号 (1から)",
         {{"{n}", "10進"}, {"{n:03}", "3桁ｾﾞﾛ埋め"}, {"{n:A}", "英字 (1がA)"}, {"{n+100}", "足し算"}}},
        {"ﾘｽﾄ内の番号 (0から)",
         {{"{i}", "10進"}, {"{i:04X}", "16進 4桁ｾﾞﾛ埋め"}, {"{i*16}", "掛け算"}, {"{i*2+1}", "計算"}}},
    };
    return fields;
}

}  // namespace

void AddTemplateFieldMenu(QPushButton* button, QLineEdit* edit)
{
    auto* menu = new QMenu(button);
    for (const Field& field : Fields()) {
        QMenu* texts = menu->addMenu(QString::fromUtf8(field.texts.front().text) + QStringLiteral("  ") +
                                     QString::fromUtf8(field.about));
        for (const FieldText& text : field.texts) {
            const QString inserted = QString::fromUtf8(text.text);
            // Beside a tab, the description stands in the column of a menu's shortcuts.
            QString entry = inserted;
            if (*text.about != '\0')
                entry += u'\t' + QString::fromUtf8(text.about);
            QAction* action = texts->addAction(entry);
            QObject::connect(action, &QAction::triggered, edit, [edit, inserted] {
                edit->setFocus();
                edit->insert(inserted);
            });
        }
    }
    button->setMenu(menu);
}
