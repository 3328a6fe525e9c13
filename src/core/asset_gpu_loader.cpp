/*
 * Passes the listed objects to GPUCacher when the component starts.
 */
#include "core/asset_gpu_loader.h"

#include "core/gpu_cacher.h"

void AssetGPULoader::start() {
    for (engine::Object* o : preloadObjs) GPUCacher::cache(o);
}
