# AddressSanitizer and UndefinedBehaviorSanitizer for every target when NASIBAR_SANITIZE is on.
