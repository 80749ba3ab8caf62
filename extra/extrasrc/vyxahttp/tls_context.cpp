#include "extra/extrasrc/vyxahttp/tls_context.h"

#include <cstdio>
#include <cstring>

#include "extra/extrasrc/vyxahttp/vyxahttp_log.h"

namespace {

// Prints the TLS library's debug lines to standard output; its threshold stays at the default,
// which prints nothing.
void tls_debug_print(void*, int level, const char* file, int line, const char* message) {
  std::printf("ssl(%s:%04d) [%d] %s", file, line, level, message);
}

}  // namespace

TlsContext::TlsContext() {
  mbedtls_entropy_init(&entropy);
  mbedtls_ctr_drbg_init(&ctr_drbg);
  mbedtls_ssl_init(&ssl);
  mbedtls_ssl_config_init(&conf);
  mbedtls_x509_crt_init(&ca_chain);
}

TlsContext::~TlsContext() {
  mbedtls_ssl_free(&ssl);
  mbedtls_ssl_config_free(&conf);
  mbedtls_x509_crt_free(&ca_chain);
  mbedtls_ctr_drbg_free(&ctr_drbg);
  mbedtls_entropy_free(&entropy);
}

std::unique_ptr<TlsContext> make_tls_context(const std::string& trust_bundle_path) {
  auto ctx = std::make_unique<TlsContext>();
  static const unsigned char personalisation[] = "minihttp";
  if (mbedtls_ctr_drbg_seed(&ctx->ctr_drbg, mbedtls_entropy_func, &ctx->entropy, personalisation, 8) != 0) {
    return ctx;
  }
  if (mbedtls_ssl_config_defaults(&ctx->conf, MBEDTLS_SSL_IS_CLIENT, MBEDTLS_SSL_TRANSPORT_STREAM,
                                  MBEDTLS_SSL_PRESET_DEFAULT) != 0) {
    return ctx;
  }
  // The handshake refuses a certificate that does not verify; DownloadSocket::on_open checks the
  // flags again after it.
  mbedtls_ssl_conf_authmode(&ctx->conf, MBEDTLS_SSL_VERIFY_REQUIRED);
  mbedtls_ssl_conf_cert_profile(&ctx->conf, &mbedtls_x509_crt_profile_default);
  mbedtls_ssl_conf_ca_chain(&ctx->conf, &ctx->ca_chain, nullptr);
  mbedtls_ssl_conf_min_version(&ctx->conf, MBEDTLS_SSL_MAJOR_VERSION_3, MBEDTLS_SSL_MINOR_VERSION_3);
  mbedtls_ssl_conf_rng(&ctx->conf, mbedtls_ctr_drbg_random, &ctx->ctr_drbg);
  mbedtls_ssl_conf_dbg(&ctx->conf, tls_debug_print, nullptr);
  if (mbedtls_ssl_setup(&ctx->ssl, &ctx->conf) != 0) {
    return ctx;
  }
  int parsed = mbedtls_x509_crt_parse_file(&ctx->ca_chain, trust_bundle_path.c_str());
  if (parsed < 0) {
    // Certificates that fail one by one are skipped silently; this is the whole file failing.
    vyxahttp_log_int("Failed to parse certs: ", parsed);
  }
  ctx->ready = true;
  return ctx;
}
