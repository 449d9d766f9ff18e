# Keys and ids that belong to a deployment rather than to the code. They reach it through "velmora/Settings.h".

set(VELMORA_SIGNING_KEY "SandboxOnlyKey0123456789abc" CACHE STRING "Key that signs game commands; the server checks it")
set(VELMORA_DOWNLOAD_HOST "127.0.0.1:8080" CACHE STRING "Download server to ask until a game server has been chosen")
set(VELMORA_MOST_REPLY_BYTES 16777216 CACHE STRING "Longest reply, headers and body, that is held in memory; a longer one fails")
set(VELMORA_MOST_DOWNLOAD_BYTES 67108864 CACHE STRING "Largest file that one download may store; a larger one fails")

set(VELMORA_BYTE_KEY "tazorumbe" CACHE STRING "Key that the host may ask for: 9 lower-case letters")
set(VELMORA_ND91_APP_ID "0" CACHE STRING "The 91 store's application id")
set(VELMORA_ND91_APP_KEY "E7A1D9F03B6C2E8A4D5F1B7D8E3A6D0F2C8B4E1A7D3F9B5C" CACHE STRING "The 91 store's application key")
set(VELMORA_UC_CP_ID "1" CACHE STRING "The UC store's publisher id")
set(VELMORA_UC_GAME_ID "2" CACHE STRING "The UC store's game id")
set(VELMORA_UC_SERVER_ID "3" CACHE STRING "The UC store's server id")
string(REPEAT "SandboxPay" 16 sample_pay_key)
set(VELMORA_LX_PAY_KEY "${sample_pay_key}" CACHE STRING "The lx store's pay key: 160 characters of Base64")
set(VELMORA_SANDBOX_PASSWORD "sandbox" CACHE STRING "Password of the accounts that a sandbox starts with")

configure_file(cmake/Settings.h.in ${PROJECT_BINARY_DIR}/generated/velmora/Settings.h @ONLY)
