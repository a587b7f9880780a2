#include "platform/imaging/image_document.h"

#include "platform/base/error.h"
#include "platform/base/files.h"
#include "platform/base/plugins.h"
#include "platform/base/text.h"
#include "platform/system/components.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

namespace tw {
namespace {

constexpr double inches_a_metre = 39.3701;

const ImageFormats& formats()
{
    return *reinterpret_cast<const ImageFormats* (*)()>(plugin_entry("image-formats", "image_formats"))();
}

[[noreturn]] void refuse(const QString& reason)
{
    throw Error(ErrorNumber::component, reason);
}

std::vector<ImagePage> read_pages(const QByteArray& content)
{
    if (content.startsWith("II*") || content.startsWith({"MM\0*", 4}))
        return formats().read_tiff(content);
    if (content.left(1024).contains("%PDF-"))
        return formats().read_pdf(content);
    const QImage image = QImage::fromData(content);
    if (image.isNull())
        return {};
    const auto per_inch = [](int per_metre) { return std::max(1, qRound(per_metre / inches_a_metre)); };
    return {{image.size(), QSizeF(per_inch(image.dotsPerMeterX()), per_inch(image.dotsPerMeterY())), 0,
        [image](const QSize& size) {
            return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }}};
}

QImage on_white(const QImage& image)
{
    if (!image.hasAlphaChannel())
        return image;
    QImage paper(image.size(), QImage::Format_RGB32);
    paper.fill(Qt::white);
    QPainter(&paper).drawImage(paper.rect(), image);
    return paper;
}

QImage in_tones(const QImage& image, Tones tones)
{
    if (tones == Tones::colour)
        return image;
    return image.convertToFormat(QImage::Format_Mono,
        Qt::MonoOnly | (tones == Tones::dithered ? Qt::DiffuseDither : Qt::ThresholdDither));
}

QSize checked_size(double width, double height)
{
    if (!(width >= 0.5 && height >= 0.5 && width * height <= ImagePage::most_pixels))
        refuse("The page cannot have that size.");
    return {qRound(width), qRound(height)};
}

} // namespace

void register_imaging_components()
{
    for (const QString& name : {imaging_component, pdf_converter_component})
        register_component(name);
    for (const char* control : {"View", "Edit", "Configuration"})
        register_component(fmt("Spicer%1.Spicer%1Ctrl.1", control));
}

ImageDocument ImageDocument::open(const Path& file)
{
    ImageDocument document;
    document.source_ = file;
    document.pages_ = read_pages(read_file(file));
    if (document.pages_.empty())
        throw Error(ErrorNumber::file_damaged, fmt("'%1' is not an image that can be read.", file));
    for (ImagePage& page : document.pages_)
        page.render = [read = page.render](const QSize& size) { return on_white(read(size)); };
    return document;
}

const ImagePage& ImageDocument::page(int number) const
{
    if (number < 1 || number > page_count())
        refuse(fmt("The document has no page %1.", number));
    return pages_[number - 1];
}

ImagePage& ImageDocument::page_to_change(int number)
{
    // Changes are worked out later, so damage is looked for now, while it can still be reported as such.
    image(number, {1, 1});
    return pages_[number - 1];
}

QImage ImageDocument::image(int number, const QSize& size) const
{
    const QImage rendered = page(number).render(size);
    if (rendered.isNull())
        throw Error(ErrorNumber::file_damaged, fmt("Page %1 of '%2' cannot be read.", number, source_));
    return rendered;
}

ImageDocument ImageDocument::pages(int first, int last) const
{
    ImageDocument part;
    part.source_ = source_;
    part.pages_.push_back(page(first));
    for (int number = first + 1; number <= last; ++number)
        part.pages_.push_back(page(number));
    return part;
}

void ImageDocument::rasterize(int number, QSizeF resolution, Tones tones)
{
    ImagePage& page = page_to_change(number);
    resolution = {resolution.width() > 0 ? resolution.width() : page.resolution.width(),
        resolution.height() > 0 ? resolution.height() : page.resolution.height()};
    page.pixels = checked_size(
        page.inches().width() * resolution.width(), page.inches().height() * resolution.height());
    page.resolution = resolution;
    page.render = [render = page.render, tones](const QSize& size) { return in_tones(render(size), tones); };
}

void ImageDocument::rotate(int number)
{
    ImagePage& page = page_to_change(number);
    page.pixels.transpose();
    page.resolution.transpose();
    page.header_rotation = 0;
    page.render = [render = page.render](const QSize& size) {
        return render(size.transposed()).transformed(QTransform().rotate(90));
    };
}

void ImageDocument::resize(int number, double factor)
{
    ImagePage& page = page_to_change(number);
    const bool is_bilevel = image(number, page.pixels).depth() == 1;
    rasterize(number, {}, is_bilevel ? Tones::black_and_white : Tones::colour);
    page.pixels = checked_size(page.pixels.width() * factor, page.pixels.height() * factor);
}

void ImageDocument::append(const ImageDocument& other)
{
    pages_.insert(pages_.end(), other.pages_.begin(), other.pages_.end());
}

void ImageDocument::save(const Path& file, int format) const
{
    using namespace image_format;
    if (format == by_extension
        && (file.has_extension("pdf") || file.has_extension("tif") || file.has_extension("tiff")))
        format = file.has_extension("pdf") ? pdf_pages : tiff_pages;
    if (pages_.empty()
        || (page_count() > 1 && (format == tiff_page || format == pdf_page || format == by_extension)))
        refuse(fmt("The format %1 cannot hold %2 pages.", format, page_count()));

    Replacement replacement(file);
    bool is_written = false;
    if (format == pdf_page || format == pdf_pages) {
        replacement.write(to_pdf());
        is_written = true;
    } else if (format == tiff_page || format == tiff_pages || format == raw_tiff) {
        is_written = formats().write_tiff(replacement.path().resolved(), pages_, format != raw_tiff);
    } else if (format == by_extension) {
        QBuffer content;
        is_written = image(1, page(1).pixels).save(&content, file.extension().toLatin1().constData());
        replacement.write(content.data());
    }
    if (!is_written)
        refuse(fmt("'%1' cannot be written in the format %2.", file, format));
    replacement.commit();
}

QByteArray ImageDocument::to_pdf() const
{
    // Made in memory, because Qt's writer does not tell when a write fails.
    QBuffer content;
    content.open(QIODevice::WriteOnly);
    QPdfWriter writer(&content);
    writer.setCreator("Tarnwick");
    QPainter painter;
    for (int number = 1; number <= page_count(); ++number) {
        const QSizeF inches = page(number).inches();
        writer.setPageLayout(
            {QPageSize(inches, QPageSize::Inch, {}, QPageSize::ExactMatch), QPageLayout::Portrait, {}});
        if (!(number == 1 ? painter.begin(&writer) : writer.newPage()))
            refuse("The PDF writer could not begin a page.");
        painter.setRenderHint(QPainter::LosslessImageRendering);
        painter.drawImage(QRectF({}, inches * writer.resolution()), image(number, page(number).pixels));
    }
    painter.end();
    return content.data();
}

Printout ImageDocument::printout() const
{
    constexpr QRectF letter(0, 0, 612, 792);
    constexpr double margin = 18;
    ImageDocument upright = *this;
    for (int number = 1; number <= page_count(); ++number) {
        upright.page_to_change(number);
        if (page(number).is_landscape())
            upright.rotate(number);
    }

    Printout printout{source_.name(), letter.size(), std::vector<Marks>(pages_.size())};
    printout.paint_picture = [upright, letter](QPainter& painter, int index) {
        const ImagePage& page = upright.page(index + 1);
        QRectF place(
            {}, page.inches().scaled(letter.size() - QSizeF(margin, margin) * 2, Qt::KeepAspectRatio));
        place.moveCenter(letter.center());
        painter.drawImage(place, page.render(page.pixels));
    };
    return printout;
}

} // namespace tw
