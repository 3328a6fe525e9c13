/*
 * Binds the libcrypto functions by their exported names when get is first called, and keeps them
 * in one shared instance.
 */
#include "engine/core/crypto_library.h"

namespace engine {

CryptoLibrary::CryptoLibrary() {
    library_.bind(md_ctx_new, "EVP_MD_CTX_new");
    library_.bind(md_ctx_free, "EVP_MD_CTX_free");
    library_.bind(md5, "EVP_md5");
    library_.bind(digestInit_ex, "EVP_DigestInit_ex");
    library_.bind(digestUpdate, "EVP_DigestUpdate");
    library_.bind(digestFinal_ex, "EVP_DigestFinal_ex");
    library_.bind(encodeBlock, "EVP_EncodeBlock");
    library_.bind(decodeBlock, "EVP_DecodeBlock");
}

const CryptoLibrary* CryptoLibrary::get() {
    // A local static is constructed once, even under concurrent first calls; a failed load is
    // therefore not retried.
    static const CryptoLibrary crypto;
    return crypto.library_.usable() ? &crypto : nullptr;
}

}  // namespace engine
