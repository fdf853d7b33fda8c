/*
 * Keeps a bitmap's pixels in its Impl and makes them at most once per object. Creation checks the
 * size, fills the pixels with opaque black and reports a lack of memory as FALSE instead of
 * throwing. GetBitmap and GetSize report nothing until creation succeeds.
 */
#include "platform/gfx/Bitmap.h"

#include <new>

#include "platform/gfx/BitmapImpl.h"
#include "platform/gfx/WindowSystem.h"

CBitmap::CBitmap() : m_impl(std::make_unique<Impl>()) {}

CBitmap::~CBitmap() = default;

BOOL CBitmap::CreateCompatibleBitmap(CDC*, int width, int height) {
    return CreateBitmap(width, height);
}

BOOL CBitmap::CreateBitmap(int width, int height) {
    // A second create on the same object fails, whatever its size.
    if (m_created || !IsPossibleSize(width, height)) return FALSE;
    try {
        // The count cannot overflow: IsPossibleSize caps it at kMaxPixels, for example 16384 x
        // 4096. 0xFF000000 is opaque black in the 0xFFRRGGBB layout.
        m_impl->pixels.assign(static_cast<size_t>(width) * height, 0xFF000000u);
    } catch (const std::bad_alloc&) {
        return FALSE;
    }
    m_impl->width = width;
    m_impl->height = height;
    m_created = true;
    return TRUE;
}

int CBitmap::GetBitmap(BITMAP* info) const {
    if (!m_created || !info) return 0;
    info->bmType = 0;
    info->bmWidth = m_impl->width;
    info->bmHeight = m_impl->height;
    // Four bytes per pixel, with no padding between rows.
    info->bmWidthBytes = m_impl->width * 4;
    info->bmPlanes = 1;
    info->bmBitsPixel = 32;
    return static_cast<int>(sizeof(BITMAP));
}

CSize CBitmap::GetSize() const {
    return m_created ? CSize(m_impl->width, m_impl->height) : CSize();
}

bool CBitmap::SaveToPng(const std::string& path) const {
    IWindowSystem* system = IWindowSystem::Get();
    return m_created && system && system->SavePng(m_impl->Rows(), path);
}

void CBitmap::Release() {
    // The pixel storage itself is freed, not only cleared.
    m_impl->pixels = {};
    m_impl->width = 0;
    m_impl->height = 0;
}
