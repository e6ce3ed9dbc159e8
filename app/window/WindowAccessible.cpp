#include "app/window/WindowAccessible.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QPointer>

namespace {

constexpr const char* kLabelledBy = "accessibleLabelledBy";

// A label tied to another: read-only static text named by what it shows (as Qt's own
// labels are), and either labelled by the other or labelling it.
class TiedLabel : public QAccessibleWidget {
public:
    TiedLabel(QLabel* label, QLabel* other, QAccessible::Relation relation)
        : QAccessibleWidget(label, QAccessible::StaticText), other_(other), relation_(relation)
    {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<const QLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        return state;
    }

    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override
    {
        auto found = QAccessibleWidget::relations(match);
        if ((match & relation_) && other_) {
            if (QAccessibleInterface* other = QAccessible::queryAccessibleInterface(other_.data()))
                found.append({other, relation_});
        }
        return found;
    }

private:
    QPointer<QLabel> other_;
    QAccessible::Relation relation_;
};

// The caption `value` names as its own, among its siblings.
QLabel* CaptionOf(const QLabel* value)
{
    const QByteArray name = value->property(kLabelledBy).toByteArray();
    if (name.isEmpty() || !value->parentWidget())
        return nullptr;
    return value->parentWidget()->findChild<QLabel*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
}

// The value among `caption`'s siblings that names it as its caption.
QLabel* ValueOf(const QLabel* caption)
{
    if (!caption->parentWidget())
        return nullptr;
    for (QLabel* sibling : caption->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (CaptionOf(sibling) == caption)
            return sibling;
    }
    return nullptr;
}

}  // namespace

QAccessibleInterface* CreateWindowAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String("TForm1") && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    auto* label = qobject_cast<QLabel*>(object);
    if (className != QLatin1String("QLabel") || !label)
        return nullptr;
    // In QAccessible's terms a Label relation points at the label of the one asked.
    if (QLabel* caption = CaptionOf(label))
        return new TiedLabel(label, caption, QAccessible::Label);
    if (QLabel* value = ValueOf(label))
        return new TiedLabel(label, value, QAccessible::Labelled);
    return nullptr;
}
