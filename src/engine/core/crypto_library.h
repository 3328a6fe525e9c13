#pragma once
// OpenSSL's digest and base64 functions, loaded with libcrypto on first use: a start that needs
// neither never maps it.
#include <openssl/evp.h>

#include "engine/core/shared_library.h"

namespace engine {

struct CryptoLibrary {
    decltype(&EVP_MD_CTX_new) md_ctx_new;
    decltype(&EVP_MD_CTX_free) md_ctx_free;
    decltype(&EVP_md5) md5;
    decltype(&EVP_DigestInit_ex) digestInit_ex;
    decltype(&EVP_DigestUpdate) digestUpdate;
    decltype(&EVP_DigestFinal_ex) digestFinal_ex;
    decltype(&EVP_EncodeBlock) encodeBlock;
    decltype(&EVP_DecodeBlock) decodeBlock;

    // The library, loaded once; nullptr (logged) when it cannot be.
    static const CryptoLibrary* get();

private:
    CryptoLibrary();
    SharedLibrary library_{"libcrypto.so.3"};
};

}  // namespace engine
