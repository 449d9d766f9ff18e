/*
 * Keeps a new picture in memory and moves it to the GPU when placement() is first called. upload()
 * then takes the pending image or bytes and puts them either in a slot of a shared page or in a GL
 * texture of their own. Once m_mayShare is false, later uploads bypass the pages, and a picture
 * already on one is copied off by leaveSharedPage(). Pictures given through init() are not offered
 * to a page at all.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <string_view>

#include "engine/render/GlTexture.h"
#include "engine/render/PageSlot.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

constexpr std::string_view kPkmSignature = "PKM 10";
constexpr size_t kPkmWidthOffset = 12;
constexpr size_t kPkmHeightOffset = 14;
constexpr size_t kPkmHeaderSize = 16;

}  // namespace

Texture* Texture::create(Image image) {
    return image.empty() ? nullptr : autorelease(make<Texture>(std::move(image)));
}

Texture* Texture::create(const void* pixels, PixelFormat format, int width, int height) {
    return engine::create<Texture>(pixels, format, width, height);
}

Texture* Texture::createFromPkm(std::span<const uint8_t> bytes) {
    // The length test comes first, since the signature and both size fields are read without
    // further checks.
    if (bytes.size() < kPkmHeaderSize || !std::equal(kPkmSignature.begin(), kPkmSignature.end(), bytes.begin())) {
        return nullptr;
    }
    // The high byte comes first: 0x01 0x80 gives 384.
    const auto bigEndian = [&](size_t offset) { return bytes[offset] << 8 | bytes[offset + 1]; };
    const int width = bigEndian(kPkmWidthOffset);
    const int height = bigEndian(kPkmHeightOffset);
    const auto blocks = bytes.subspan(kPkmHeaderSize);
    // Surplus bytes at the end are tolerated; a shortfall is not.
    if (blocks.size() < GlTexture::byteCount(PixelFormat::Etc1, width, height)) return nullptr;
    return create(blocks.data(), PixelFormat::Etc1, width, height);
}

Texture::Texture() = default;

// Members initialise in the order of their declaration, so both sizes are read before the image is
// moved away.
Texture::Texture(Image image) : m_width(image.width()), m_height(image.height()), m_pendingImage(std::move(image)) {}

Texture::~Texture() = default;

bool Texture::init(const void* pixels, PixelFormat format, int width, int height) {
    if (width <= 0 || height <= 0) return false;
    m_width = width;
    m_height = height;
    m_format = format;
    // Clearing the old image, placement and slot makes the next placement() upload the new bytes.
    m_pendingImage = {};
    m_placement = {};
    m_slot.reset();
    m_pendingBytes.assign(GlTexture::byteCount(format, width, height), 0);
    if (pixels) std::copy_n(static_cast<const uint8_t*>(pixels), m_pendingBytes.size(), m_pendingBytes.data());
    return true;
}

void Texture::setParameters(const TextureParameters& parameters) {
    if (parameters == m_parameters) return;
    m_parameters = parameters;
    // A page's sampling applies to its other pictures too, so this one leaves before anything
    // changes. If nothing is uploaded yet, upload() will pass the new parameters on.
    leaveSharedPage();
    if (!m_placement.storage) return;
    // Quads already queued must be drawn with the old sampling.
    Renderer::instance().flush();
    m_placement.storage->setParameters(parameters);
}

void Texture::setAliased() {
    setParameters({false, m_parameters.repeatX, m_parameters.repeatY});
}

unsigned Texture::glName() {
    leaveSharedPage();
    return placement().storage->name();
}

void Texture::uploadBlock(unsigned name, PixelFormat format, const void* pixels, int x, int y, int width, int height) {
    Renderer::instance().flush();
    GlTexture::replaceBlock(name, format, pixels, x, y, width, height);
}

const Texture::Placement& Texture::placement() {
    if (!m_placement.storage) upload();
    return m_placement;
}

void Texture::leaveSharedPage() {
    m_mayShare = false;
    if (!m_slot) return;
    // The fresh placement also returns to offset 0 and scale 1. The slot must live until its
    // pixels are copied.
    m_placement = {std::make_shared<GlTexture>(m_parameters)};
    m_slot->copyTo(*m_placement.storage);
    m_slot.reset();
}

void Texture::upload() {
    const Image image = std::exchange(m_pendingImage, {});
    const std::vector<uint8_t> bytes = std::exchange(m_pendingBytes, {});
    if (m_mayShare && !image.empty() && PageSlot::fits(image)) {
        // Quads that are still waiting may show the room's previous picture.
        Renderer::instance().flush();
        m_slot = std::make_unique<PageSlot>(image);
        m_placement = m_slot->placement();
    } else {
        m_placement = {std::make_shared<GlTexture>(m_parameters)};
        m_placement.storage->store(m_format, m_width, m_height, image.empty() ? bytes.data() : image.data());
    }
}

}  // namespace engine
