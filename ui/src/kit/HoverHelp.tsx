// The place where the hover help's card goes round a control. Screens of any
// subsystem wrap their controls in `HoverHelp`; the application puts the
// card itself into `HoverHelpSlot`, so no screen draws another subsystem's.

import { createContext, useContext, type ComponentType, type ReactElement, type ReactNode } from "react";

/** A card given in place, rather than by a key of the hover-help dictionary. */
export interface HoverHelpText {
  title: string;
  body: string;
  /** "<guide id>/<step id>". */
  learnMore?: string;
  /** The shortcuts record's field of the control's action. */
  shortcutId?: string;
}

/** What a wrapped control is given. */
export interface HoverHelpProps {
  /** A key of the hover-help dictionary, or the card's own text; none shows no card. */
  help: string | HoverHelpText | undefined;
  /** A small picture the caller draws, shown beside the text. */
  visual?: ReactNode;
  /** While true no card opens (what the control opened stands where the card would). */
  quiet?: boolean;
  /** One control; its first element is the anchor. */
  children: ReactElement;
}

/** The class of the element a card wraps its control in: it lays out no box of its own. */
export const HOVER_WRAP_CLASS = "qm-hh-wrap";

/** The element that lays out for `el`: the wrapped control when `el` is a card's wrapper. */
export function laidOutElement(el: Element): Element {
  return el.classList.contains(HOVER_WRAP_CLASS) && el.firstElementChild ? el.firstElementChild : el;
}

/** The card the application draws round a control; without one, controls stand alone. */
export const HoverHelpSlot = createContext<ComponentType<HoverHelpProps> | null>(null);

/** `children` with its hover help, when the application gives one. */
export function HoverHelp(props: HoverHelpProps) {
  const Card = useContext(HoverHelpSlot);
  if (!Card || props.help === undefined) return props.children;
  return <Card {...props} />;
}
