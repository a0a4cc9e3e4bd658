export { invoke, listen } from "./transport";
export { IS_DESKTOP, APP_VERSION } from "./desktop";
