#include "tests/app/ShownText.h"

#include <QLineEdit>
#include <QVariant>

namespace {

int CursorX(const QLineEdit* edit)
{
    return edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().x();
}

}  // namespace

bool ShowsWhole(QLineEdit* edit, const QString& text)
{
    edit->setText(text);
    // An edit scrolls its text when it paints: painted with the cursor at the end, its
    // start stays where it is painted with the cursor at the start only if nothing scrolled.
    edit->end(false);
    (void)edit->grab();
    edit->home(false);
    const int startScrolledForTheEnd = CursorX(edit);
    (void)edit->grab();
    return CursorX(edit) == startScrolledForTheEnd;
}
