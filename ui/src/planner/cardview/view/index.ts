export { CardViewPopover, WIDE_PX, NARROW_PX, type CardViewPopoverProps } from "./CardViewPopover";
export { PageCardViewPopover, type PageCardViewPopoverProps } from "./PageCardViewPopover";
export { Glance, type GlanceProps } from "./Glance";
