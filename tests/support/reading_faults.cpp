/*
 * Walks the visible controls of a screen and collects a sentence for each mismatch between Qt's
 * accessibility interface and the widget. The name is checked first, against the label beside the
 * control, else against a button's own text, else against the value of a combo box. States are
 * then compared for every control, and tab bars and grids have their parts checked as well. An
 * empty list means that no mismatch was found.
 */
#include "platform/ui/screen.h"
#include "support/user.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTableView>

// What a screen reader is told of each control, set against what the control itself shows.
namespace tw::test {
namespace {

QString shown_name(const QWidget& member)
{
    // The accessible name goes first and the "text" property stands in for it, so that even a
    // control without a name can be recognised in a message, along with its class.
    return '"'
        + (member.accessibleName().isEmpty() ? member.property("text").toString() : member.accessibleName())
        + "\" (" + member.metaObject()->className() + ')';
}

bool acts(const QWidget& widget)
{
    // Only what a user can operate is checked. A header view is an item view by inheritance, so it
    // has to be ruled out by name.
    return widget.inherits("QAbstractButton") || widget.inherits("QComboBox") || widget.inherits("QLineEdit")
        || widget.inherits("QAbstractSpinBox") || widget.inherits("QPlainTextEdit")
        || widget.inherits("QTabBar")
        || (widget.inherits("QAbstractItemView") && !widget.inherits("QHeaderView"));
}

/// The label that stands beside the control and names it: its buddy, or one that shows the control's name.
const QLabel* label_of(const QWidget& widget)
{
    // Only siblings are looked at, so a widget without a parent has no label.
    if (!widget.parentWidget())
        return nullptr;
    const auto labels = widget.parentWidget()->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
    // Buddies are searched through to the end before any text is compared; otherwise an earlier
    // label that happens to show the same text would win over the true buddy.
    for (const QLabel* label : labels) {
        if (label->buddy() == &widget)
            return label;
    }
    for (const QLabel* label : labels) {
        // A label that is the buddy of another control is passed over, even if its text fits.
        if (!label->buddy() && !widget.accessibleName().isEmpty() && label->text() == widget.accessibleName())
            return label;
    }
    return nullptr;
}

/// Boxes beside labels of one text ("Date", "PW") are told apart by words around it.
bool says(const QString& name, const QString& caption)
{
    // The blanks at both ends make this a match of whole words: "Start Date" says "Date", but
    // "Update" and "Dates" do not. Upper and lower case count as different.
    return (' ' + name + ' ').contains(' ' + caption + ' ');
}

void check_states(const QWidget& widget, const QAccessible::State& state, QStringList& faults)
{
    // One side says disabled and the other enabled, so equal values are the mismatch.
    if (state.disabled == widget.isEnabled())
        faults << shown_name(widget) + (state.disabled ? " is read as disabled" : " is read as enabled");
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget);
        button && button->isCheckable() && bool(state.checked) != button->isChecked())
        faults << shown_name(widget) + " is read as " + (state.checked ? "ticked" : "not ticked");
    // The kit makes a read-only button or list deaf to the mouse.
    if ((widget.inherits("QCheckBox") || widget.inherits("QRadioButton") || widget.inherits("QComboBox"))
        && bool(state.readOnly) != widget.testAttribute(Qt::WA_TransparentForMouseEvents))
        faults << shown_name(widget) + (state.readOnly ? " is read as read-only" : " is read as changeable");
    const auto* line = qobject_cast<const QLineEdit*>(&widget);
    const auto* lines = qobject_cast<const QPlainTextEdit*>(&widget);
    // At most one of the two casts succeeds, as neither class derives from the other, so `lines`
    // is used only when `line` is null.
    if ((line || lines) && bool(state.readOnly) != (line ? line->isReadOnly() : lines->isReadOnly()))
        faults << shown_name(widget) + (state.readOnly ? " is read as read-only" : " is read as editable");
}

void check_tabs(const QTabBar& tabs, QAccessibleInterface& reading, QStringList& faults)
{
    for (int index = 0; index < tabs.count(); ++index) {
        QAccessibleInterface* tab = reading.child(index);
        // Qt shows "&&" as a single "&", so a tab with the text "Parts && Kits" must be read as
        // "Parts & Kits".
        const QString caption = tabs.tabText(index).replace("&&", "&");
        if (!tab || tab->text(QAccessible::Name) != caption) {
            faults << "The tab \"" + caption + "\" is read by another name";
            // The tab may be null here, so its state must not be asked for.
            continue;
        }
        if (bool(tab->state().disabled) == tabs.isTabEnabled(index))
            faults << "The tab \"" + caption
                    + (tabs.isTabEnabled(index) ? "\" is read as disabled" : "\" is read as enabled");
    }
}

void check_cells(const QTableView& grid, QAccessibleInterface& reading, QStringList& faults)
{
    QAccessibleTableInterface* table = reading.tableInterface();
    // Without a row there is no cell to compare, and an empty grid passes.
    if (!table || !grid.model() || grid.model()->rowCount() == 0)
        return;
    for (int column = 0; column < grid.model()->columnCount(); ++column) {
        // The first row stands for the whole grid. A column whose model gives no check state has
        // no tick box and is left out.
        const QVariant tick = grid.model()->index(0, column).data(Qt::CheckStateRole);
        QAccessibleInterface* cell = table->cellAt(0, column);
        if (!tick.isValid() || !cell)
            continue;
        const QString header = grid.model()->headerData(column, Qt::Horizontal).toString();
        if (cell->text(QAccessible::Name) != header)
            faults << "A tick box of " + shown_name(grid) + " is read as \"" + cell->text(QAccessible::Name)
                    + '"';
        // Only a full tick counts as ticked; a partly ticked box is expected to be read as not
        // checked.
        if (bool(cell->state().checked) != (tick.toInt() == Qt::Checked))
            faults << "A tick box of " + shown_name(grid) + " is read as wrongly ticked";
    }
}

} // namespace

QStringList reading_faults(const ui::Screen& screen)
{
    QStringList faults;
    for (const QWidget* widget : screen.widget().findChildren<QWidget*>()) {
        // A widget is also invisible when a parent is hidden, so controls on a tab page that is
        // not in front are not checked.
        if (!widget->isVisible() || !acts(*widget))
            continue;
        // Qt asks for a non-const object, though nothing here changes it. The interface stays in
        // Qt's own cache and is not deleted here.
        QAccessibleInterface* reading = QAccessible::queryAccessibleInterface(const_cast<QWidget*>(widget));
        const QString name = reading->text(QAccessible::Name);
        if (name.trimmed().isEmpty())
            faults << shown_name(*widget) + " is read without a name";
        if (const QLabel* label = label_of(*widget)) {
            const QString caption = label->text().replace("&&", "&");
            // The name alone is not enough: the label must also be among the objects that Qt
            // reports as labelling this control.
            const auto labels = reading->relations(QAccessible::Label);
            if (std::ranges::none_of(
                    labels, [&](const auto& relation) { return relation.first->object() == label; }))
                faults << shown_name(*widget) + " is not labelled by \"" + caption + '"';
            if (!says(name, caption))
                faults << shown_name(*widget) + " is read as \"" + name + "\" beside \"" + caption + '"';
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget);
                   button && !button->text().isEmpty()) {
            // A double "&" is set aside as \x01 while the single ones, which mark shortcut keys,
            // are removed: "&Save && Close" becomes "Save & Close". The copy keeps the button's
            // own text as it is.
            const QString caption =
                QString(button->text()).replace("&&", "\x01").remove('&').replace('\x01', '&');
            if (!says(name, caption))
                faults << shown_name(*widget) + " is read as \"" + name + "\" but shows \"" + caption + '"';
        } else if (const auto* list = qobject_cast<const QComboBox*>(widget); list
                   && !list->currentText().isEmpty() && name == list->currentText()
                   && name != widget->accessibleName()) {
            // A combo box without a name of its own may be announced by its current entry, which
            // tells the user the value but not what it is for. If the accessible name happens to
            // equal the entry, that is no fault.
            faults << shown_name(*widget) + " is read by its value";
        }
        // Runs whatever the name checks found, so one control can add several faults.
        check_states(*widget, reading->state(), faults);
        if (const auto* tabs = qobject_cast<const QTabBar*>(widget))
            check_tabs(*tabs, *reading, faults);
        if (const auto* grid = qobject_cast<const QTableView*>(widget))
            check_cells(*grid, *reading, faults);
    }
    return faults;
}

} // namespace tw::test
