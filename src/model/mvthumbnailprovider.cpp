#include "model/mvthumbnailprovider.h"

MvThumbnailProvider::~MvThumbnailProvider() = default;
