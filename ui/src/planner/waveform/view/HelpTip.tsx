// A strip control with its hover help: a title and a body given in place.

import type { ReactElement } from "react";
import { HoverHelp } from "../../../kit/HoverHelp";

/** Props of `HelpTip`. */
export interface HelpTipProps {
  title: string;
  body: string;
  children: ReactElement;
}

/** Wraps one control in the page's hover card. */
export function HelpTip({ title, body, children }: HelpTipProps) {
  return <HoverHelp help={{ title, body }}>{children}</HoverHelp>;
}
