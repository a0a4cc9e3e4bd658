// Saved views' screens: the Custom Views section and the page's hook.

export { CustomViewsSection, type CustomViewsSectionProps } from "./CustomViewsSection";
export { usePageSavedViews, type PageSavedViews } from "./usePageSavedViews";
