// A Live Reporting button's hover help: its title and the sentence of the
// moment, in the page's hover card.

import type { ReactElement } from "react";
import { HoverHelp } from "../../../../kit/HoverHelp";

export function LiveHelp({ body, quiet, children }: { body: string; quiet?: boolean; children: ReactElement }) {
  return (
    <HoverHelp help={{ title: "Live Reporting", body }} quiet={quiet}>
      {children}
    </HoverHelp>
  );
}
