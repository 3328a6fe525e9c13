/*
 * On awake, copies each entry's stored light map index and placement to its renderer, skipping
 * entries without one.
 */
#include "core/prefab_lightmap_data.h"

#include "engine/scene/mesh_shape.h"

void PrefabLightmapData::RefreshLightmap() {
    for (const RendererInfo& info : m_RendererInfo) {
        if (!info.renderer) continue;
        info.renderer->lightmapIndex = info.lightmapIndex;
        info.renderer->lightmapScaleOffset = info.lightmapOffsetScale;
    }
}
