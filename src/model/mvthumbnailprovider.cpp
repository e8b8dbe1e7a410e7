#include "mvthumbnailprovider.h"

MvThumbnailProvider::~MvThumbnailProvider() = default;
