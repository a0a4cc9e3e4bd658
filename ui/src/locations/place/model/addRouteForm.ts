// The place panel's add-route form as plain data: the fields as typed, the
// rule for when "Add route" is enabled, and the route it adds, its distance
// taken back from the displayed unit into the world's.

import { wayOf, type ModeId, type Route, type Surface, type TimeUnitId, type WorldKind } from "../../model";

export interface AddRouteForm {
  /** The chosen location, or "". */
  to: string;
  distance: string;
  time: string;
  timeUnit: TimeUnitId;
  mode: ModeId | null;
  surface: Surface | null;
  clock: "home" | "aboard";
  craft: string | null;
}

export function freshRouteForm(): AddRouteForm {
  return { to: "", distance: "", time: "", timeUnit: "days", mode: null, surface: null, clock: "home", craft: null };
}

/** What a number field keeps of typing: digits and points. */
export function digitsAndPoints(text: string): string {
  return text.replace(/[^0-9.]/g, "");
}

const amount = (text: string): number | null => {
  const n = Number.parseFloat(text);
  return Number.isFinite(n) && n > 0 ? n : null;
};

/** The form with a mode chosen; a way that does not allow it is cleared. */
export function withMode(form: AddRouteForm, mode: ModeId | null): AddRouteForm {
  const way = form.surface ? wayOf(form.surface.id) : null;
  const keeps = mode === null || !way || way.modes.includes(mode);
  return { ...form, mode, surface: keeps ? form.surface : null };
}

/** Where the route goes: the world's kind, whether the chosen location lies in another world, and world units per displayed unit. */
export interface RouteContext {
  kind: WorldKind;
  elsewhere: boolean;
  /** How many displayed units one world unit is (miles shown as km: 1.609). */
  factor: number;
}

/** True when "Add route" may add: a location chosen, and something known about the way there. */
export function canAddRoute(form: AddRouteForm, ctx: RouteContext): boolean {
  if (form.to === "") return false;
  return (
    ctx.kind === "real" ||
    ctx.elsewhere ||
    amount(form.distance) !== null ||
    amount(form.time) !== null ||
    form.mode !== null ||
    form.craft !== null
  );
}

/** The route the form adds from `here`. */
export function routeFromForm(form: AddRouteForm, here: string, ctx: RouteContext): Omit<Route, "id"> {
  const typed = amount(form.distance);
  const time = amount(form.time);
  const space = ctx.kind === "space";
  const route: Omit<Route, "id"> = {
    a: here,
    b: form.to,
    distance: typed === null || ctx.elsewhere || !(ctx.factor > 0) ? null : typed / ctx.factor,
    time,
    timeUnit: time === null ? null : form.timeUnit,
    mode: space ? null : form.mode,
  };
  if (!space && form.surface) route.surface = form.surface;
  if (space) {
    route.craft = form.craft;
    if (time !== null) route.timeClock = form.clock;
  }
  return route;
}
