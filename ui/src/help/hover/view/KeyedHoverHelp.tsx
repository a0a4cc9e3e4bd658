// The application's card for the hover-help slot: a dictionary key becomes
// the entry's card, a text given in place is shown as it is.

import type { HoverHelpProps } from "../../../kit/HoverHelp";
import { hoverCardContent } from "../model/hoverCardContent";
import { HoverHelpCard } from "./HoverHelpCard";

/** A control with the card its `help` names; an unknown key leaves the control alone. */
export function KeyedHoverHelp(props: HoverHelpProps) {
  const content = typeof props.help === "string" ? hoverCardContent(props.help) : props.help;
  if (!content) return props.children;
  return (
    <HoverHelpCard {...content} visual={props.visual} quiet={props.quiet}>
      {props.children}
    </HoverHelpCard>
  );
}
