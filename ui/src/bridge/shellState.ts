// Commands that keep the shell in step with the page: menu marks, the window
// theme, the application zoom, the window's minimum width. Each is a courtesy
// the page can do without, so a failure is swallowed: the page is right either
// way and the next change sends again.

import { IS_DESKTOP } from "./desktop";
import { invoke } from "./transport";

/** The menu-state commands the page may send, with what each carries. */
export interface MenuStateCommands {
  set_planner_menu_active: { active: boolean };
  set_project_menu_open: { open: boolean };
  set_card_view: { active: string | null };
  set_lang_menu: { active: string | null };
  set_theme_menu: { active: string | null };
  set_recent_menu: { entries: unknown };
  set_autosave_menu: { active: string };
  set_backup_menu: { active: string };
  set_line_edit_menu: { on: boolean; enabled: boolean };
  set_chapter_view_menu: { arcBand: boolean };
}

export type MenuStateCommand = {
  [K in keyof MenuStateCommands]: { cmd: K; args: MenuStateCommands[K] };
}[keyof MenuStateCommands];

function courtesy(cmd: string, args: Record<string, unknown>): Promise<void> {
  if (!IS_DESKTOP) return Promise.resolve();
  return invoke(cmd, args).then(
    () => undefined,
    () => undefined,
  );
}

/** Sends one menu-state command; resolves once the shell has answered, never rejects. */
export function hostSetMenuState(command: MenuStateCommand): Promise<void> {
  return courtesy(command.cmd, command.args);
}

/** Gives every window of the shell the light or the dark look; null follows the desktop. */
export function hostSetWindowTheme(theme: string | null): Promise<void> {
  return courtesy("plugin:window|set_theme", { theme });
}

/** Zooms every web view to `percent`. */
export function hostSetAppZoom(percent: number): Promise<void> {
  return courtesy("set_app_zoom", { percent });
}

/** Sets the calling window's minimum width (logical pixels at 100 %; the shell scales it by the zoom). */
export function hostEnforceMinWidth(width: number): Promise<void> {
  return courtesy("enforce_min_width", { width });
}
