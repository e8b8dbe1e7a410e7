/*
 * Gives each provider a private token whose weak pointers expire with it; copying makes a fresh
 * token, and assignment keeps the old one.
 */
#include "model/mvthumbnailprovider.h"

MvThumbnailProvider::MvThumbnailProvider()
    : m_alive(std::make_shared<const char>('\0'))
{
}

MvThumbnailProvider::MvThumbnailProvider(const MvThumbnailProvider&)
    : MvThumbnailProvider()
{
}

MvThumbnailProvider& MvThumbnailProvider::operator=(const MvThumbnailProvider&)
{
    return *this;
}

MvThumbnailProvider::~MvThumbnailProvider() = default;

std::weak_ptr<const void> MvThumbnailProvider::lifetime() const
{
    return m_alive;
}
