// The countries a search can be kept to: every two-letter region code the
// country list knows (Kosovo's XK among them), named in English by the
// platform's own locale data, sorted by name. Worked out once.

import countries from "i18n-iso-countries";
import type { Country } from "./geocoder";

let list: readonly Country[] | null = null;

function englishName(names: Intl.DisplayNames | null, code: string): string {
  try {
    return names?.of(code) ?? code;
  } catch {
    return code;
  }
}

export function countryList(): readonly Country[] {
  if (list) return list;
  let names: Intl.DisplayNames | null = null;
  try {
    names = new Intl.DisplayNames(["en"], { type: "region", fallback: "code" });
  } catch {
    names = null;
  }
  const codes = Object.keys(countries.getAlpha2Codes());
  if (!codes.includes("XK")) codes.push("XK");
  list = Object.freeze(codes.map((code) => ({ code, name: englishName(names, code) })).sort((a, b) => a.name.localeCompare(b.name, "en")));
  return list;
}

export function countryByCode(code: string | null): Country | null {
  if (code === null) return null;
  return countryList().find((c) => c.code === code) ?? null;
}
