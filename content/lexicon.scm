;; How the English voice says words that it would get wrong. One entry to a line: the word in lower case, then its
;; syllables, each with its phones and 1 if it is stressed.

;; The dinosaurs
(lex.add.entry '("carnotaurus" nil (((k aa r) 1) ((n ax) 0) ((t ao) 1) ((r ax s) 0))))
(lex.add.entry '("microraptor" nil (((m ay) 1) ((k r ow) 0) ((r ae p) 1) ((t er) 0))))
(lex.add.entry '("compsognathus" nil (((k aa m p) 0) ((s aa g) 1) ((n ax) 0) ((th ax s) 0))))
(lex.add.entry '("elasmosaurus" nil (((ih) 0) ((l ae z) 1) ((m ax) 0) ((s ao) 1) ((r ax s) 0))))
(lex.add.entry '("mussaurus" nil (((m uw) 0) ((s ao) 1) ((r ax s) 0))))
(lex.add.entry '("therizinosaurus" nil (((th eh) 1) ((r ax) 0) ((z iy) 1) ((n ax) 0) ((s ao) 1) ((r ax s) 0))))
(lex.add.entry '("velociraptor" nil (((v ax) 0) ((l aa) 1) ((s ax) 0) ((r ae p) 1) ((t er) 0))))
(lex.add.entry '("corythosaurus" nil (((k ax) 0) ((r ih) 1) ((th ax) 0) ((s ao) 1) ((r ax s) 0))))
(lex.add.entry '("gallimimus" nil (((g ae) 1) ((l ih) 0) ((m ay) 1) ((m ax s) 0))))
(lex.add.entry '("stegoceras" nil (((s t eh) 0) ((g aa) 1) ((s er) 0) ((ax s) 0))))

;; The friends
(lex.add.entry '("ottu" nil (((ow) 1) ((t uw) 0))))
(lex.add.entry '("tubalo" nil (((t uw) 0) ((b aa) 1) ((l ow) 0))))
(lex.add.entry '("drisk" nil (((d r ih s k) 1))))
(lex.add.entry '("siffa" nil (((s iy) 1) ((f ax) 0))))
(lex.add.entry '("wenna" nil (((w eh) 1) ((n ax) 0))))
(lex.add.entry '("bumo" nil (((b y uw) 1) ((m ow) 0))))
(lex.add.entry '("pelko" nil (((p eh l) 1) ((k ow) 0))))

;; Other words
(lex.add.entry '("dino" nil (((d ay) 1) ((n ow) 0))))
(lex.add.entry '("dinos" nil (((d ay) 1) ((n ow z) 0))))
