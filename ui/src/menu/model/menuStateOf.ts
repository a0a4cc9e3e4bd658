// What the menu bar should show for the planner page: whether its items are
// enabled, and which card view and language are checked. The commands that
// carry it to the shell are worked out from what was sent last, so only a
// change goes out; a repeated menu choice still goes out, because the menu
// flips a check item's own mark when it is chosen and only the page's answer
// puts the mark back.

import type { CardHeight } from "./menuAnswerFor";
import type { MenuStateCommand } from "../../bridge";

export type CardViewMenuId =
  "card-full-fanned" | "card-full-stacked" | "card-mini-fanned" | "card-mini-stacked" | "card-compact-fanned" | "card-compact-stacked";

export type LangMenuId = "lang-en-gb" | "lang-en-us";

/** What the planner page knows that the menu shows. */
export interface MenuPageState {
  /** The planner page is mounted. */
  plannerMounted: boolean;
  /** The Welcome screen is showing (no project on the page). */
  welcomeShown: boolean;
  /** The card height, or null while the page has no card view to show. */
  cardHeight: CardHeight | null;
  /** At least one stack (in the Chapters view: one chapter) is fanned out. */
  anyFanned: boolean;
  /** How many card views were chosen from the menu; each choice is answered even when nothing changed. */
  cardViewChoices: number;
  /** `general.spellLang` of the settings. */
  spellLang: unknown;
  /** How many languages were chosen from the menu; each choice is answered even when nothing changed. */
  langChoices: number;
}

/** The menu's share of the page state. */
export interface MenuState {
  plannerActive: boolean;
  projectOpen: boolean;
  cardView: CardViewMenuId | null;
  cardViewChoices: number;
  lang: LangMenuId;
  langChoices: number;
}

/** One menu-state command. */
export type MenuCommand = Extract<
  MenuStateCommand,
  { cmd: "set_planner_menu_active" | "set_project_menu_open" | "set_card_view" | "set_lang_menu" }
>;

/** The radio item of a spelling language: US English for "en-US", UK English for anything else. */
export function langMenuId(spellLang: unknown): LangMenuId {
  return spellLang === "en-US" ? "lang-en-us" : "lang-en-gb";
}

/** The menu state of a page state. */
export function menuStateOf(page: MenuPageState): MenuState {
  return {
    plannerActive: page.plannerMounted,
    projectOpen: !page.welcomeShown,
    cardView: page.cardHeight === null ? null : (`card-${page.cardHeight}-${page.anyFanned ? "fanned" : "stacked"}` as CardViewMenuId),
    cardViewChoices: page.cardViewChoices,
    lang: langMenuId(page.spellLang),
    langChoices: page.langChoices,
  };
}

/** The commands that bring the menu from `sent` (null: nothing sent yet) to `next`, in the order the shell should take them. */
export function menuStateCommands(sent: MenuState | null, next: MenuState): MenuCommand[] {
  const out: MenuCommand[] = [];
  if (sent?.plannerActive !== next.plannerActive) out.push({ cmd: "set_planner_menu_active", args: { active: next.plannerActive } });
  // Away from the planner the project items are disabled whatever this says; it is sent again on return.
  if (next.plannerActive && sent?.projectOpen !== next.projectOpen)
    out.push({ cmd: "set_project_menu_open", args: { open: next.projectOpen } });
  if (next.plannerActive && next.cardView !== null && (sent?.cardView !== next.cardView || sent.cardViewChoices !== next.cardViewChoices))
    out.push({ cmd: "set_card_view", args: { active: next.cardView } });
  if (next.plannerActive && (sent?.lang !== next.lang || sent.langChoices !== next.langChoices))
    out.push({ cmd: "set_lang_menu", args: { active: next.lang } });
  return out;
}
