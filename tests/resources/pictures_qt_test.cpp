#include "platform/kernel/datafolder.h"
#include "platform/kernel/resource.h"
#include "support/files.h"
#include "support/bmp_decoder.h"

#include <QByteArray>
#include <QDir>
#include <QGuiApplication>
#include <QImage>

#include <gtest/gtest.h>

namespace {

std::uint32_t colour_at(const DecodedDib& dib, int x, int y)
{
    const std::uint32_t value = dib.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(dib.width) + static_cast<std::size_t>(x)];
    return dib.bits == 24 ? value : dib.palette.at(value);
}

// Counts the pixels where Qt and the tests' decoder disagree.
int differences(const std::string& file, const char* format, const DecodedDib& dib)
{
    const QImage image = QImage::fromData(QByteArray(file.data(), static_cast<qsizetype>(file.size())), format);
    if (image.isNull() || image.width() != dib.width || image.height() != dib.height)
        return -1;
    int different = 0;
    for (int y = 0; y < dib.height; ++y)
        for (int x = 0; x < dib.width; ++x)
            different += (image.pixel(x, y) & 0xFFFFFF) != colour_at(dib, x, y);
    return different;
}

class QtReaders : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        static int argc = 1;
        static char name[] = "pictures_qt_test";
        static char* argv[] = {name, nullptr};
        if (QGuiApplication::instance() == nullptr)
            s_app = new QGuiApplication(argc, argv);
    }
    static void TearDownTestSuite()
    {
        delete s_app;
        s_app = nullptr;
    }
    static QGuiApplication* s_app;
};
QGuiApplication* QtReaders::s_app = nullptr;

TEST_F(QtReaders, every_sample_reads_the_same_in_qt)
{
    const QDir windows(QString::fromStdString(data_folder() + "/drive_c/windows"));
    const QStringList names = windows.entryList(QDir::Files);
    ASSERT_FALSE(names.isEmpty());
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const std::string file = read_file(windows.filePath(name).toStdString());
        const DecodedDib dib = decode_bmp(file);
        ASSERT_TRUE(dib.ok) << dib.error;
        EXPECT_EQ(differences(file, "BMP", dib), 0);
    }
}

TEST_F(QtReaders, title_pictures_and_icons_read_the_same_in_qt)
{
    struct Case {
        const char* name;
        LPCSTR resource;
        ResourceType type;
    } cases[] = {
        {"LOGO", "LOGO", ResourceType::bitmap},
        {"1160", MAKEINTRESOURCE(1160), ResourceType::bitmap},
        {"TAVRIN_ICON", "TAVRIN_ICON", ResourceType::icon},
        {"SETICO", "SETICO", ResourceType::icon},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ResourceEntry* entry = find_resource(nullptr, c.resource, c.type);
        ASSERT_NE(entry, nullptr);
        const std::string bytes(reinterpret_cast<const char*>(entry->data), entry->size);
        if (c.type == ResourceType::bitmap) {
            const DecodedDib dib = decode_bmp(bytes);
            ASSERT_TRUE(dib.ok) << dib.error;
            EXPECT_EQ(differences(bytes, "BMP", dib), 0);
            continue;
        }
        const DecodedIcon icon = decode_icon(bytes);
        ASSERT_TRUE(icon.ok) << icon.error;
        const QImage image = QImage::fromData(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())), "ICO");
        ASSERT_FALSE(image.isNull());
        ASSERT_EQ(image.width(), 32);
        ASSERT_EQ(image.height(), 32);
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                const bool transparent = icon.image.mask[static_cast<std::size_t>(y * 32 + x)] != 0;
                EXPECT_EQ(qAlpha(image.pixel(x, y)) == 0, transparent) << x << "," << y;
                if (!transparent) {
                    EXPECT_EQ(image.pixel(x, y) & 0xFFFFFF, colour_at(icon.image, x, y)) << x << "," << y;
                }
            }
        }
    }
}

}  // namespace
