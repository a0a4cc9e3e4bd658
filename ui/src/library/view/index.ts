// The library's screens: its pages and providers (through its feature
// record), the views of a technique and a psychology card, and the full view
// of a board's library card that the planner page shows.

export { libraryFeature, LibraryRoot, type LibraryPageProps } from "./libraryFeature";
export { LibraryCardView, type LibraryCardViewProps } from "./LibraryCardView";
export { TechniqueFullCard, type TechniqueFullCardProps } from "./cards/TechniqueFullCard";
export { TechniqueModal, type TechniqueModalProps } from "./cards/TechniqueModal";
export { TechniqueTile, type TechniqueTileProps, type TechniqueItem } from "./cards/TechniqueTile";
export { TechniqueRow, QuickScanEntry, type TechniqueRowProps, type QuickScanEntryProps } from "./cards/TechniqueRow";
export { SdtPopover, type SdtPopoverProps } from "./cards/SdtPopover";
export { PsychFullCard, type PsychFullCardProps } from "./psychology/PsychFullCard";
export { FavouriteHeart, type FavouriteHeartProps } from "./favourites/FavouriteHeart";
export { LibraryHeader, type LibraryHeaderProps } from "./chrome/LibraryHeader";
export { DazedHeader, type DazedHeaderProps } from "./chrome/DazedHeader";
export { LibraryFetchProvider } from "./data/LibraryData";
// The parts the Clinic, the Index, the study deck and the Dazed's stages build on.
export { SearchField, Segmented, SYS_COLOR, SYS_LABEL_COLOR, type SearchFieldProps, type SegmentedProps } from "./chrome/DazedHeader";
export { LibraryLink, type LibraryLinkProps } from "./chrome/LibraryLink";
export { LibraryLoading, LibraryFailure } from "./chrome/LibraryStates";
export { PsychTile } from "./psychology/PsychTile";
export { PsychCardOverlay } from "./psychology/PsychCardOverlay";
export { askLibrary, useLibraryAnswer, useLibraryFetch, type LibraryAnswer } from "./data/LibraryData";
export { techniqueOfAnswer } from "./cards/TechniqueModal";
