#include "platform/ui/look.h"

#include <QApplication>
#include <QIcon>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>

namespace tw::ui {
namespace {

constexpr int design_points = least_readable_points;

/// Fusion with flat tabs, and with marks and paddings that follow the font, so that a screen can be scaled.
class Style final : public QProxyStyle {
public:
    Style() : QProxyStyle("fusion") {}

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        const int line = (widget ? widget->fontMetrics() : QFontMetrics(QApplication::font())).height();
        switch (metric) {
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight: return line;
        case PM_CheckBoxLabelSpacing:
        case PM_RadioButtonLabelSpacing: return line / 2;
        default: return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
        QStyleHintReturn* data) const override
    {
        switch (hint) {
        case SH_LineEdit_PasswordCharacter: return '*';
        case SH_ComboBox_Popup:
        case SH_EtchDisabledText:
        case SH_TabBar_AllowWheelScrolling:
        case SH_ComboBox_AllowWheelScrolling:
        case SH_DialogButtonBox_ButtonsHaveIcons: return false;
        default: return QProxyStyle::styleHint(hint, option, widget, data);
        }
    }

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
        const QWidget* widget) const override
    {
        if (type == CT_TabBarTab) {
            const QFontMetrics& font = option->fontMetrics;
            const QString& caption = static_cast<const QStyleOptionTab*>(option)->text;
            return {font.size(Qt::TextShowMnemonic, caption).width() + 2 * font.height(), 2 * font.height()};
        }
        QSize result = QProxyStyle::sizeFromContents(type, option, size, widget);
        if (type == CT_LineEdit || type == CT_ComboBox)
            result.setHeight(option->fontMetrics.height() + 9);
        if (type == CT_PushButton)
            result = QSize(std::max(84, size.width() + 26), option->fontMetrics.height() + 13);
        return result;
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget) const override
    {
        if (element == CE_TabBarTab)
            draw_tab(*static_cast<const QStyleOptionTab*>(option), *painter, widget);
        else
            QProxyStyle::drawControl(element, option, painter, widget);
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget) const override
    {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        if (element == PE_IndicatorCheckBox || element == PE_IndicatorRadioButton)
            outline_mark(*option, *painter, element == PE_IndicatorRadioButton);
    }

    /// Every menu bar asks for the chevron of its overflow button. Fusion would read it from a file, which
    /// makes Qt load every image plugin at start-up; it is drawn here instead.
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override
    {
        if (icon != SP_ToolBarHorizontalExtensionButton && icon != SP_ToolBarVerticalExtensionButton)
            return QProxyStyle::standardIcon(icon, option, widget);
        QPixmap chevron(16, 16);
        chevron.fill(Qt::transparent);
        QPainter painter(&chevron);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QApplication::palette().color(QPalette::WindowText), 1.5));
        if (icon == SP_ToolBarVerticalExtensionButton) {
            painter.translate(16, 0);
            painter.rotate(90);
        }
        for (const int left : {4, 8})
            painter.drawPolyline(QPolygonF({QPointF(left, 4), QPointF(left + 4, 8), QPointF(left, 12)}));
        return QIcon(chevron);
    }

private:
    /// Fusion's own outline is darker than the window, and so is lost in a dark theme.
    static void outline_mark(const QStyleOption& mark, QPainter& painter, bool is_round)
    {
        const bool is_focused = (mark.state & State_HasFocus) && (mark.state & State_KeyboardFocusChange);
        const QColor usual =
            blend(mark.palette.color(QPalette::Base), mark.palette.color(QPalette::Text), 0.45);
        const QRectF edge = QRectF(mark.rect).adjusted(0.5, 0.5, -0.5, -0.5);
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(is_focused ? mark.palette.color(QPalette::Highlight) : usual);
        painter.setBrush(Qt::NoBrush);
        is_round ? painter.drawEllipse(edge) : painter.drawRect(edge);
        painter.restore();
    }

    /// Captions have fixed colours, so the tab under them is light in every theme.
    static void draw_tab(const QStyleOptionTab& tab, QPainter& painter, const QWidget* bar)
    {
        const bool is_current = tab.state & State_Selected;
        const QRect face = tab.rect.adjusted(0, 0, -2, 0);
        const QColor given = tab.palette.color(bar ? bar->foregroundRole() : QPalette::WindowText);
        const QColor caption = !(tab.state & State_Enabled) ? QColor(140, 144, 150)
            : text_colour_on(given) == Qt::white            ? given
                                                            : QColor(Qt::black);
        painter.save();
        painter.fillRect(face, is_current ? QColor(Qt::white) : QColor(223, 226, 231));
        if (is_current)
            painter.fillRect(face.adjusted(0, face.height() - 2, 0, 0), caption);
        QFont font = painter.font();
        font.setUnderline(tab.state & State_HasFocus);
        painter.setFont(font);
        painter.setPen(caption);
        painter.drawText(face, Qt::AlignCenter | Qt::TextShowMnemonic, tab.text);
        painter.restore();
    }
};

} // namespace

void apply_look()
{
    QApplication::setStyle(new Style);
    QFont font("Liberation Sans", design_points);
    font.setStyleHint(QFont::SansSerif);
    // Unhinted widths grow in step with the size, so that a caption that fits at one factor fits at all.
    font.setHintingPreference(QFont::PreferVerticalHinting);
    QApplication::setFont(font);
}

QColor text_colour_on(const QColor& background)
{
    const int brightness = 299 * background.red() + 587 * background.green() + 114 * background.blue();
    return brightness >= 110'000 ? Qt::black : Qt::white;
}

QColor blend(const QColor& from, const QColor& to, double share)
{
    const auto mix = [share](int a, int b) { return qRound(a + (b - a) * share); };
    return {mix(from.red(), to.red()), mix(from.green(), to.green()), mix(from.blue(), to.blue())};
}

QColor line_colour(const QPalette& palette)
{
    return blend(
        palette.color(QPalette::Window), palette.color(QPalette::Active, QPalette::WindowText), 0.16);
}

} // namespace tw::ui
