// The typefaces a book document carries with it. The writing fonts are named
// after faces that most machines here do not have, and a page count must not
// depend on what happens to be installed, so every name is backed by a face
// shipped with the application (under /fonts): open faces with the same
// metrics where they exist (Tinos for Times New Roman, Arimo for Arial and
// Helvetica, Cousine for Courier New, Gelasio for Georgia), and for the
// generic families a shipped face placed in front of them.

/** One shipped face family: its file stem and the family names it answers to. */
interface ShippedFamily {
  file: string;
  names: readonly string[];
}

const SHIPPED: readonly ShippedFamily[] = [
  { file: "tinos", names: ["Tinos", "Times New Roman", "Times"] },
  { file: "gelasio", names: ["Gelasio", "Georgia"] },
  { file: "arimo", names: ["Arimo", "Arial", "Helvetica", "Helvetica Neue"] },
  { file: "cousine", names: ["Cousine", "Courier New", "Courier"] },
  { file: "courier-prime", names: ["Courier Prime"] },
  { file: "eb-garamond", names: ["EB Garamond", "Garamond"] },
  { file: "libre-baskerville", names: ["Libre Baskerville", "Baskerville", "Baskerville Old Face"] },
  { file: "inter", names: ["Inter"] },
];

const BY_NAME: ReadonlyMap<string, ShippedFamily> = new Map(SHIPPED.flatMap((f) => f.names.map((n) => [n.toLowerCase(), f] as const)));

/** The shipped face put in front of each generic family. */
const GENERIC_STAND_IN: Readonly<Record<string, string>> = {
  serif: "Gelasio",
  "ui-serif": "Gelasio",
  "sans-serif": "Arimo",
  "ui-sans-serif": "Arimo",
  "system-ui": "Arimo",
  monospace: "Cousine",
  "ui-monospace": "Cousine",
};

/** Values of the interface's font custom properties, used where the page has none (in a worker or under Node). */
const KNOWN_PROPERTIES: Readonly<Record<string, string>> = {
  "--font-courier-prime": '"Courier Prime"',
};

/** Where the shipped faces are served. */
export const FONT_PATH = "/fonts/";

const SUBSETS: readonly { name: string; range: string }[] = [
  {
    name: "latin",
    range:
      "U+0000-00FF,U+0131,U+0152-0153,U+02BB-02BC,U+02C6,U+02DA,U+02DC,U+0304,U+0308,U+0329,U+2000-206F,U+20AC,U+2122,U+2191,U+2193,U+2212,U+2215,U+FEFF,U+FFFD",
  },
  {
    name: "latin-ext",
    range:
      "U+0100-02BA,U+02BD-02C5,U+02C7-02CC,U+02CE-02D7,U+02DD-02FF,U+0304,U+0308,U+0329,U+1D00-1DBF,U+1E00-1E9F,U+1EF2-1EFF,U+2020,U+20A0-20AB,U+20AD-20C0,U+2113,U+2C60-2C7F,U+A720-A7FF",
  },
];

function quoteFamily(name: string): string {
  return `"${name.replace(/["\\]/g, "")}"`;
}

/** The font-face rules of one shipped family under one name, with urls made from `base`. */
function shippedRules(family: ShippedFamily, name: string, base: string): string[] {
  const out: string[] = [];
  for (const weight of [400, 700]) {
    for (const style of ["normal", "italic"]) {
      for (const subset of SUBSETS) {
        const url = `${base}${FONT_PATH}${family.file}-${subset.name}-${weight}-${style}.woff2`;
        out.push(
          `@font-face{font-family:${quoteFamily(name)};font-style:${style};font-weight:${weight};font-display:block;` +
            `src:url("${url}") format("woff2");unicode-range:${subset.range}}`,
        );
      }
    }
  }
  return out;
}

/** A font-face rule of the interface's style sheets. */
export interface PageFaceRule {
  family: string;
  cssText: string;
  /** The address its urls are relative to: its style sheet's, or the page's. */
  base: string;
}

/** What the font embedding reads of the page; the browser's by default, nothing under Node. */
export interface FontEnv {
  /** The value of a custom property on the interface's body ("" when unset). */
  cssVar(name: string): string;
  /** The font-face rules of the readable style sheets. */
  faceRules(): PageFaceRule[];
  /** The origin the shipped faces are served from ("" for addresses from the root). */
  base: string;
}

const NO_PAGE: FontEnv = { cssVar: () => "", faceRules: () => [], base: "" };

function unquote(name: string): string {
  const t = name.trim();
  return t.length >= 2 && (t[0] === '"' || t[0] === "'") && t[t.length - 1] === t[0] ? t.slice(1, -1) : t;
}

/** The font environment of the running page, or none outside a browser. */
export function pageFontEnv(): FontEnv {
  if (typeof document === "undefined" || typeof getComputedStyle !== "function") return NO_PAGE;
  return {
    cssVar: (name) => (document.body ? getComputedStyle(document.body).getPropertyValue(name).trim() : ""),
    faceRules: () => {
      const out: PageFaceRule[] = [];
      for (const sheet of Array.from(document.styleSheets)) {
        let rules: CSSRuleList;
        try {
          rules = sheet.cssRules;
        } catch {
          continue; // a sheet from another origin cannot be read
        }
        for (const rule of Array.from(rules)) {
          if (!(typeof CSSFontFaceRule !== "undefined" && rule instanceof CSSFontFaceRule)) continue;
          out.push({
            family: unquote(rule.style.getPropertyValue("font-family")),
            cssText: rule.cssText,
            base: sheet.href ?? document.baseURI,
          });
        }
      }
      return out;
    },
    base:
      typeof location !== "undefined" && /^[a-z][a-z0-9+.-]*:$/i.test(location.protocol) && location.origin !== "null"
        ? location.origin
        : "",
  };
}

/** `css` with every url() made absolute against `base`. */
export function absoluteUrls(css: string, base: string): string {
  return css.replace(/url\(\s*(["']?)([^"')]+)\1\s*\)/g, (whole, _q: string, url: string) => {
    try {
      return `url("${new URL(url, base).href}")`;
    } catch {
      return whole;
    }
  });
}

/** The family text with custom-property references replaced by their values (or "serif"), split into names. */
export function familyNames(familyText: string, env: FontEnv = NO_PAGE): string[] {
  const resolved = familyText.replace(/var\(\s*(--[A-Za-z0-9_-]+)\s*(?:,[^)]*)?\)/g, (_w, name: string) => {
    const value = env.cssVar(name) || KNOWN_PROPERTIES[name] || "";
    return value.trim() === "" ? "serif" : value;
  });
  return resolved
    .split(",")
    .map(unquote)
    .filter((n) => n !== "");
}

/** The family a book uses and the font-face rules that travel with it. */
export interface EmbeddedFont {
  family: string;
  faceCss: string;
}

/**
 * The font of a book: every name of the family text backed by the page's own
 * font-face rules (urls made absolute) or by a shipped face, and a shipped
 * face before each generic family, so the print window and the preview frame
 * lay out with the same faces on any machine.
 */
export function embedBookFont(familyText: string, env: FontEnv = pageFontEnv()): EmbeddedFont {
  const names = familyNames(familyText, env);
  const pageRules = env.faceRules();
  const family: string[] = [];
  const rules: string[] = [];
  const done = new Set<string>();
  // Whether a face that travels with the document stands before this point of the list.
  let backed = false;
  const addName = (name: string): boolean => {
    const key = name.toLowerCase();
    if (done.has(key)) return false;
    done.add(key);
    family.push(quoteFamily(name));
    const own = pageRules.filter((r) => r.family.toLowerCase() === key);
    if (own.length) {
      for (const r of own) rules.push(absoluteUrls(r.cssText, r.base));
      return true;
    }
    const shipped = BY_NAME.get(key);
    if (!shipped) return false;
    rules.push(...shippedRules(shipped, name, env.base));
    return true;
  };
  let generic = false;
  for (const name of names) {
    const key = name.toLowerCase();
    const standIn = GENERIC_STAND_IN[key];
    if (standIn === undefined && !["cursive", "fantasy", "math", "emoji", "fangsong"].includes(key)) {
      if (addName(name)) backed = true;
      continue;
    }
    if (!backed && standIn) backed = addName(standIn);
    if (!done.has(key)) {
      done.add(key);
      family.push(key);
    }
    generic = true;
  }
  if (!backed) addName("Gelasio");
  if (!generic) family.push("serif");
  return { family: family.join(", "), faceCss: rules.join("\n") };
}
