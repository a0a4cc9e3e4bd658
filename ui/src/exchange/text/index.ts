// The plain-text writer: a compiled manuscript as text, scripts on a 60-column page.

export { compileTxt } from "./compileTxt";
