# Keys and ids that belong to a deployment rather than to the code. They reach it through "velmora/Settings.h".

set(VELMORA_SIGNING_KEY "SandboxOnlyKey0123456789abc" CACHE STRING "Key that signs game commands; the server checks it")

configure_file(cmake/Settings.h.in ${PROJECT_BINARY_DIR}/generated/velmora/Settings.h @ONLY)
