// What the writing form says under the placeholder trigger: a warning about a custom
// trigger likely to misfire, else which trigger is in force and how it fires.
// The trigger itself and its boundary rule are the Beat Writer's gap capture.

import { gapToken, gapTokenNeedsBoundary } from "../../model/gapToken";

/** Why a custom trigger (trimmed as gap capture trims it) will misfire, or null when it is fine. */
export function gapTokenWarning(typed: string): string | null {
  const token = typed.trim();
  const chars = [...token];
  if (chars.length === 0) return "Enter a trigger, or gap capture stays off.";
  if (chars.length === 1) return "A single character will misfire constantly. Use at least two.";
  if (/\s/u.test(token)) return "A trigger with a space in it will rarely fire cleanly.";
  if (/^[aeiou]+$/iu.test(token)) return "All vowels will misfire inside ordinary words.";
  if (chars.length <= 3 && /^\p{L}+$/u.test(token) && gapTokenNeedsBoundary(token)) {
    return "Short letter triggers can fire inside real words. It only fires on a whole word, but pick something distinctive.";
  }
  return null;
}

/** The advice shown with the custom trigger whatever it is. */
export const CUSTOM_TRIGGER_ADVICE =
  "Choose something that never occurs in your prose. Repeated characters (XXXX, ###) are safest; short letter sequences can misfire inside real words.";

/** The status line of a trigger setting: a custom trigger's warning, else the trigger in force and how it fires. */
export function gapTriggerStatus(trigger: string, custom: string): string {
  if (trigger === "custom") {
    const warning = gapTokenWarning(custom);
    if (warning) return warning;
  }
  const token = gapToken(trigger, custom);
  if (token === "") return "No trigger set, so gap capture is off.";
  const how = gapTokenNeedsBoundary(token)
    ? "Only fires at the start of a word, so it will not trigger inside ordinary text."
    : "Fires the moment the last character lands.";
  return `Currently ${token}. ${how}`;
}
