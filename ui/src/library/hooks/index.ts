// How other screens read the library's shared state: the hearted cards and
// where cards sit on the boards.

export {
  useFavourites,
  usePsychFavourites,
  useArcContext,
  type FavouritesApi,
  type PsychFavouritesApi,
  type ArcApi,
} from "../view/favourites/FavouritesProviders";
