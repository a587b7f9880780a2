#include "platform/ui/reading.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QHash>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabBar>

namespace tw::ui {
namespace {

/// The kit makes a read-only button or list deaf to the mouse (Qt has no read-only state for them).
bool is_deaf(const QWidget& widget)
{
    return widget.testAttribute(Qt::WA_TransparentForMouseEvents);
}

/// A tick box or an option. Qt's own reading toggles the button without a click, so the page never hears of
/// the change and the box shows what its field does not hold; here every action is a click, and a read-only
/// button is read as such and does nothing.
class ButtonReading final : public QAccessibleWidget {
public:
    ButtonReading(QAbstractButton* button, QAccessible::Role role) : QAccessibleWidget(button, role) {}

    QString text(QAccessible::Text kind) const override
    {
        if (kind != QAccessible::Name || !button().accessibleName().isEmpty())
            return QAccessibleWidget::text(kind);
        QString caption = button().text();
        return caption.replace(QRegularExpression("&(.)"), "\\1");
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = button().isChecked();
        state.readOnly = is_deaf(button());
        return state;
    }

    QStringList actionNames() const override
    {
        return QStringList{toggleAction(), pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& name) override
    {
        if (name != toggleAction() && name != pressAction())
            return QAccessibleWidget::doAction(name);
        if (button().isEnabled() && !is_deaf(button()))
            button().click();
    }

private:
    QAbstractButton& button() const { return *static_cast<QAbstractButton*>(widget()); }
};

/// A drop-down list: its name is its label, its value what it shows, its children its list and its box.
class ComboReading final : public QAccessibleWidget {
public:
    explicit ComboReading(QComboBox* combo) : QAccessibleWidget(combo, QAccessible::ComboBox) {}

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return combo().currentText();
        return QAccessibleWidget::text(kind);
    }

    int childCount() const override { return combo().lineEdit() ? 2 : 1; }

    QAccessibleInterface* child(int index) const override
    {
        if (index == 0)
            return QAccessible::queryAccessibleInterface(combo().view());
        if (index == 1 && combo().lineEdit())
            return QAccessible::queryAccessibleInterface(combo().lineEdit());
        return nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (!child)
            return -1;
        if (child->object() == combo().view())
            return 0;
        return combo().lineEdit() && child->object() == combo().lineEdit() ? 1 : -1;
    }

    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        state.expanded = combo().view()->isVisible();
        state.editable = combo().isEditable();
        state.readOnly = is_deaf(combo());
        return state;
    }

    QStringList actionNames() const override
    {
        return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& name) override
    {
        if (name != showMenuAction() && name != pressAction())
            return QAccessibleWidget::doAction(name);
        if (!combo().isEnabled() || is_deaf(combo()))
            return;
        if (combo().view()->isVisible())
            combo().hidePopup();
        else
            combo().showPopup();
    }

private:
    QComboBox& combo() const { return *static_cast<QComboBox*>(widget()); }
};

/// One tab of a page frame. It has no object of its own, so its list keeps it.
class TabReading final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    TabReading(QTabBar* tabs, int index) : tabs_(tabs), index_(index) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    bool isValid() const override { return tabs_ && index_ < tabs_->count(); }
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(tabs_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void setText(QAccessible::Text, const QString&) override {}
    QAccessible::Role role() const override { return QAccessible::PageTab; }

    QString text(QAccessible::Text kind) const override
    {
        if (kind != QAccessible::Name || !isValid())
            return {};
        // The caption was given with every "&" doubled, so that none makes a shortcut.
        return tabs_->tabText(index_).replace("&&", "&");
    }

    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect tab = tabs_->tabRect(index_);
        return {tabs_->mapToGlobal(tab.topLeft()), tab.size()};
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid())
            return state;
        state.focusable = true;
        state.selectable = true;
        state.selected = index_ == tabs_->currentIndex();
        state.focused = state.selected && tabs_->hasFocus();
        state.disabled = !tabs_->isEnabled() || !tabs_->isTabEnabled(index_);
        state.invisible = !tabs_->isVisible() || !tabs_->isTabVisible(index_);
        return state;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    void doAction(const QString& name) override
    {
        if (name == pressAction() && isValid() && tabs_->isTabEnabled(index_))
            tabs_->setCurrentIndex(index_);
    }

private:
    QPointer<QTabBar> tabs_;
    int index_;
};

class TabsReading final : public QAccessibleWidget {
public:
    explicit TabsReading(QTabBar* tabs) : QAccessibleWidget(tabs, QAccessible::PageTabList) {}

    ~TabsReading() override
    {
        for (const QAccessible::Id id : std::as_const(ids_))
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return tabs().count(); }

    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= tabs().count())
            return nullptr;
        if (!ids_.contains(index))
            ids_.insert(index, QAccessible::registerAccessibleInterface(new TabReading(&tabs(), index)));
        return QAccessible::accessibleInterface(ids_.value(index));
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (auto at = ids_.cbegin(); at != ids_.cend(); ++at) {
            if (QAccessible::accessibleInterface(at.value()) == child)
                return at.key();
        }
        return -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override
    {
        const int index = tabs().tabAt(tabs().mapFromGlobal(QPoint(x, y)));
        return index < 0 ? nullptr : child(index);
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
            return child(tabs().currentIndex()) ? child(tabs().currentIndex())->text(kind) : QString();
        return QAccessibleWidget::text(kind);
    }

private:
    QTabBar& tabs() const { return *static_cast<QTabBar*>(widget()); }

    mutable QHash<int, QAccessible::Id> ids_;
};

QAccessibleInterface* reading_of(const QString& class_name, QObject* object)
{
    if (class_name == QLatin1String("QComboBox"))
        return new ComboReading(static_cast<QComboBox*>(object));
    if (class_name == QLatin1String("QTabBar"))
        return new TabsReading(static_cast<QTabBar*>(object));
    if (class_name == QLatin1String("QCheckBox"))
        return new ButtonReading(static_cast<QCheckBox*>(object), QAccessible::CheckBox);
    if (class_name == QLatin1String("QRadioButton"))
        return new ButtonReading(static_cast<QRadioButton*>(object), QAccessible::RadioButton);
    return nullptr;
}

} // namespace

void install_reading()
{
    static const bool installed = [] {
        QAccessible::installFactory(reading_of);
        return true;
    }();
    (void)installed;
}

} // namespace tw::ui
