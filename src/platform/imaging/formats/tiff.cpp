/*
 * Reads and writes TIFF files of several pages through libtiff. Reading walks the directories and
 * notes each page's size, resolution and rotation, but decodes no pixels; each page gets a
 * function that opens the content again and decodes its own directory when asked. Writing goes the
 * other way, rendering one page after another and storing each as a directory. Failures come back
 * as an empty list, a null image or false.
 */
#include "platform/imaging/formats/tiff.h"

#include <QBuffer>
#include <QFile>

#include <memory>
#include <tiffio.h>

namespace tw::tiff {
namespace {

using Handle = std::unique_ptr<TIFF, decltype(&TIFFClose)>;

// Used when a file states no resolution or one outside 1 to 100,000.
constexpr double unstated_resolution = 200;

/// A TIFF file that lies in memory.
class Reader {
public:
    explicit Reader(const QByteArray& content)
    {
        buffer_.setData(content);
        buffer_.open(QIODevice::ReadOnly);
        // The buffer is reached through callbacks. Writing always fails, closing does nothing
        // because the Reader owns the buffer, and the "m" in the mode turns off memory mapping, so
        // no mapping callbacks are given. If the content cannot be opened, the handle stays null.
        handle_.reset(TIFFClientOpen(
            "image", "rm", &buffer_, read, [](thandle_t, void*, tmsize_t) { return tmsize_t(-1); }, seek,
            [](thandle_t) { return 0; }, [](thandle_t at) { return toff_t(buffer(at).size()); }, nullptr,
            nullptr));
    }

    TIFF* get() const { return handle_.get(); }

private:
    static QBuffer& buffer(thandle_t at) { return *static_cast<QBuffer*>(at); }
    static tmsize_t read(thandle_t at, void* data, tmsize_t size)
    {
        return buffer(at).read(static_cast<char*>(data), size);
    }

    static toff_t seek(thandle_t at, toff_t offset, int whence)
    {
        QBuffer& bytes = buffer(at);
        // toff_t is unsigned, so a negative offset wraps round and the sum wraps back: position 10
        // with offset -4 gives 6. A target before the start ends up huge and fails the test
        // against the size.
        const toff_t target = offset
            + (whence == SEEK_CUR        ? bytes.pos()
                    : whence == SEEK_END ? bytes.size()
                                         : 0);
        return target <= toff_t(bytes.size()) && bytes.seek(target) ? target : toff_t(-1);
    }

    // Declared before the handle so that it is destroyed after it, since libtiff holds its address
    // until closing.
    QBuffer buffer_;
    Handle handle_{nullptr, TIFFClose};
};

// T must be exactly the type that libtiff stores for the tag, because the variadic call writes
// through an unchecked pointer. When the tag is absent, the fallback is left as it was.
template <typename T>
T field(TIFF* file, ttag_t tag, T otherwise)
{
    TIFFGetField(file, tag, &otherwise);
    return otherwise;
}

double resolution(TIFF* file, ttag_t tag)
{
    const double stated = field<float>(file, tag, 0);
    const bool is_metric = field<uint16_t>(file, TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH) == RESUNIT_CENTIMETER;
    // 100 dots per centimetre become 254 per inch. A value that is not a number fails both
    // comparisons and takes the default.
    return stated >= 1 && stated <= 1e5 ? stated * (is_metric ? 2.54 : 1) : unstated_resolution;
}

// Mirrored orientations count as not rotated.
int rotation(TIFF* file)
{
    switch (field<uint16_t>(file, TIFFTAG_ORIENTATION, ORIENTATION_TOPLEFT)) {
    case ORIENTATION_RIGHTTOP: return 90;
    case ORIENTATION_BOTRIGHT: return 180;
    case ORIENTATION_LEFTBOT: return 270;
    default: return 0;
    }
}

// Opens its own Reader, so renderings share no libtiff position. The directory is given as its
// offset in the file.
QImage decode(const QByteArray& content, toff_t directory, const QSize& pixels)
{
    const Reader file(content);
    QImage image(pixels, QImage::Format_RGBA8888_Premultiplied);
    if (image.isNull() || !TIFFSetSubDirectory(file.get(), directory))
        return {};
    // Asked for in the file's own orientation, the rows come as they are stored.
    const int as_stored = field<uint16_t>(file.get(), TIFFTAG_ORIENTATION, ORIENTATION_TOPLEFT);
    // libtiff fills one unbroken block of 32-bit pixels. This format has four bytes a pixel and
    // therefore no padding between rows.
    auto* raster = reinterpret_cast<uint32_t*>(image.bits());
    // The last argument stops at the first error, so a damaged page gives a null image and not a
    // partial one.
    if (!TIFFReadRGBAImageOriented(file.get(), pixels.width(), pixels.height(), raster, as_stored, 1))
        return {};
    // Back to one bit per pixel by threshold, without dithering. write_page recognises bilevel
    // pages by that depth.
    const bool is_bilevel = field<uint16_t>(file.get(), TIFFTAG_BITSPERSAMPLE, 1) == 1;
    return is_bilevel ? image.convertToFormat(QImage::Format_Mono, Qt::MonoOnly | Qt::ThresholdDither)
                      : image;
}

bool write_page(TIFF* file, const ImagePage& page, bool compressed)
{
    QImage image = page.render(page.pixels);
    if (image.isNull())
        return false;
    const bool is_bilevel = image.depth() == 1;
    image.convertTo(is_bilevel ? QImage::Format_Mono : QImage::Format_RGB888);
    // The file is declared as min-is-white, so bit 0 must be the lighter colour. An image with the
    // opposite palette has its bits flipped.
    if (is_bilevel && qGray(image.color(0)) < qGray(image.color(1)))
        image.invertPixels();

    // Indexed by quarter turns, the reverse of rotation(): 180 / 90 picks the third entry. The
    // rotation must be 0, 90, 180 or 270.
    const int orientations[] = {
        ORIENTATION_TOPLEFT, ORIENTATION_RIGHTTOP, ORIENTATION_BOTRIGHT, ORIENTATION_LEFTBOT};
    const std::pair<ttag_t, int> fields[] = {
        {TIFFTAG_IMAGEWIDTH, image.width()},
        {TIFFTAG_IMAGELENGTH, image.height()},
        {TIFFTAG_BITSPERSAMPLE, is_bilevel ? 1 : 8},
        {TIFFTAG_SAMPLESPERPIXEL, is_bilevel ? 1 : 3},
        {TIFFTAG_PHOTOMETRIC, is_bilevel ? PHOTOMETRIC_MINISWHITE : PHOTOMETRIC_RGB},
        {TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG},
        {TIFFTAG_COMPRESSION,
            !compressed      ? COMPRESSION_NONE
                : is_bilevel ? COMPRESSION_CCITTFAX3
                             : COMPRESSION_LZW},
        {TIFFTAG_ROWSPERSTRIP, image.height()},
        {TIFFTAG_ORIENTATION, orientations[page.header_rotation / 90]},
        {TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH},
    };
    for (const auto& [tag, value] : fields)
        TIFFSetField(file, tag, value);
    // Kept out of the table of integers because libtiff takes these from its variadic arguments as
    // double.
    TIFFSetField(file, TIFFTAG_XRESOLUTION, page.resolution.width());
    TIFFSetField(file, TIFFTAG_YRESOLUTION, page.resolution.height());

    // Row by row, because QImage pads its rows to multiples of four bytes and the file does not.
    for (int row = 0; row < image.height(); ++row) {
        if (TIFFWriteScanline(file, image.scanLine(row), row) < 0)
            return false;
    }
    // Finishes this directory, so that the next page starts a new one.
    return TIFFWriteDirectory(file);
}

} // namespace

std::vector<ImagePage> read(const QByteArray& content)
{
    // These handlers hold for the whole process. Errors are noticed here by return values alone.
    TIFFSetWarningHandler(nullptr);
    TIFFSetErrorHandler(nullptr);
    const Reader reader(content);
    TIFF* file = reader.get();
    std::vector<ImagePage> pages;
    // A file that could not be opened is null, so the loop is skipped and the list is empty.
    for (bool is_there = file; is_there; is_there = TIFFReadDirectory(file)) {
        const uint32_t width = field<uint32_t>(file, TIFFTAG_IMAGEWIDTH, 0);
        const uint32_t height = field<uint32_t>(file, TIFFTAG_IMAGELENGTH, 0);
        // The factor 1.0 makes the product a double; in 32 bits, 65536 by 65536 would wrap to 0
        // and pass.
        if (width == 0 || height == 0 || 1.0 * width * height > ImagePage::most_pixels)
            return {};
        const QSize pixels(width, height);
        // The captured QByteArray shares its bytes, so pages can outlive the reader without a copy
        // for each. The offset is taken now, while this directory is the current one.
        const auto render = [content, pixels, directory = TIFFCurrentDirOffset(file)](const QSize& size) {
            const QImage image = decode(content, directory, pixels);
            return image.isNull() || size == pixels
                ? image
                : image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        };
        pages.push_back(
            {pixels, {resolution(file, TIFFTAG_XRESOLUTION), resolution(file, TIFFTAG_YRESOLUTION)},
                rotation(file), render});
        // The only way out that returns pages, reached once the last directory has been read.
        if (TIFFLastDirectory(file))
            return pages;
    }
    // A page that was announced is not there.
    return {};
}

bool write(const QString& name, const std::vector<ImagePage>& pages, bool compressed)
{
    const Handle file(TIFFOpen(QFile::encodeName(name).constData(), "w"), TIFFClose);
    const auto is_written = [&](const ImagePage& page) { return write_page(file.get(), page, compressed); };
    // The handle is tested before any page uses it, and writing stops at the first page that
    // fails. Flushing here lets late write errors count, as TIFFClose reports none.
    return file && std::all_of(pages.begin(), pages.end(), is_written) && TIFFFlush(file.get());
}

} // namespace tw::tiff
